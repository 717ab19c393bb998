#include "ui/help_text.h"

namespace vuxa::help {

namespace {

constexpr Line kLines[] = {
    {0, 10, VUXA_TR("／／／／  ＶＵＸＡ＿Ｑｕｉｎｔｅｔ の遊びかた  ／／／／")},
    {0, 0, ""},
    {0, 7, VUXA_TR("☆はじめに")},
    {0, 9, VUXA_TR("ＶＵＸＡ＿Ｑｕｉｎｔｅｔをダウンロード頂き、有難う御座います。")},
    {0, 9, VUXA_TR("皆様には、頭の体操としてお楽しみ頂けたら幸いです。")},
    {0, 0, ""},
    {0, 0, ""},
    {0, 7, VUXA_TR("◆遊び方")},
    {0, 9, VUXA_TR("①正方形が５個繋がったピースが１２個用意されています。")},
    {0, 11, VUXA_TR("このピースを全て、上部の枠内に収めて下さい。")},
    {0, 9, VUXA_TR("②回答は１つでは有りません。")},
    {0, 11, VUXA_TR("完成までの時間と新しいパターンの作成を競います。")},
    {0, 0, ""},
    {0, 7, VUXA_TR("◆ピースの選択")},
    {0, 9, VUXA_TR("①スタートボタンを押すと、最初に１つが表示されます。")},
    {0, 9, VUXA_TR("②画面下側に有る枠（ピースガイド）の中に有るピースをマウス")},
    {0, 11, VUXA_TR("でクリックすると、そのピースが上の枠（ゲーム枠）内に表示")},
    {0, 11, VUXA_TR("されます。")},
    {0, 0, ""},
    {0, 7, VUXA_TR("◆ピースの移動")},
    {0, 9, VUXA_TR("①左右上下のボタンでピースが移動します。")},
    {0, 9, VUXA_TR("②回転／反転ボタンでピースの向きが変ります。")},
    {0, 9, VUXA_TR("③決定ボタンでピースが画面に張り付き、次のピースが選べます。")},
    {0, 0, ""},
    {0, 7, VUXA_TR("◆マウスでの操作")},
    {4, 1, VUXA_TR("①移動はピースの一部を左ボタンでドラッグしてください。")},
    {4, 1, VUXA_TR("②回転は右クリック、反転は右ダブルクリックです。")},
    {4, 1, VUXA_TR("③決定は左ダブルクリックです。")},
    {0, 0, ""},
    {0, 7, VUXA_TR("◆スコアの表示")},
    {0, 9, VUXA_TR("上位１０位までのスコアが表示されます。")},
    {0, 0, ""},
    {0, 7, VUXA_TR("◆パターンの表示")},
    {0, 9, VUXA_TR("画面に表示されているパターンの表示ボタンを押すたびに登録さ")},
    {0, 9, VUXA_TR("れているパターンが順番に表示されます。")},
    {0, 0, ""},
    {0, 7, VUXA_TR("◇注意事項")},
    {0, 9, VUXA_TR("①決定ボタンで画面に張り付いたピースもピースの上でマウスを")},
    {0, 11, VUXA_TR("クリックする事で、決定前に戻す事が出来ます。")},
    {0, 9, VUXA_TR("②上の枠（ゲーム枠）内には未決定ピースは１つのみ表示します。")},
    // Advice for a window of one size; this one has sizes ("表示の大きさ").
    {0, 9, "③画面の設定では小さなフォントを設定して下さい。", 0, true},
    {0, 0, ""},
    {0, 6, VUXA_TR("◇おまけ（練習）モード"), 1},
    {0, 8, VUXA_TR("ピースの形が頭に入っていないと、なかなか完成しません。"), 1},
    {0, 8, VUXA_TR("ピースの形を覚えてもらう為、練習モードを追加しました。"), 1},
    {0, 8, VUXA_TR("ピースの形を特定のピース（Ｐ形）で埋めて下さい。"), 1},
    {0, 0, ""},
    {0, 6, VUXA_TR("◇背景画の読込み"), 1},
    {4, 0, VUXA_TR("背景画はお手持ちの絵（BMP/JPG）を呼び出して下さい。"), 1},
    {4, 0, VUXA_TR("ただし、勝手にゲーム枠の大きさに圧縮、拡大してしまいます。"), 1},
    {4, 0, VUXA_TR("長方形の絵を選んで下さい。"), 1},
};

std::string build() {
    std::string out;
    for (const Line& line : kLines) {
        out += line.indent();
        out += line.words;
        out += "\r\n";
    }
    return out;
}

}  // namespace

std::string Line::indent() const {
    std::string out;
    for (int i = 0; i < ideographicBlanks; ++i) {
        out += "\u3000";
    }
    out.append(static_cast<std::size_t>(blanks), ' ');
    return out;
}

std::string Line::translatedIndent() const {
    return indent() + std::string(static_cast<std::size_t>(translatedShift), ' ');
}

std::span<const Line> lines() {
    return kLines;
}

const std::string& text() {
    static const std::string t = build();
    return t;
}

// Short enough for its label: nine double-byte characters at the 16 px bold italic font.
const char* const kDisclaimer = VUXA_TR("フリーソフトです。");

}  // namespace vuxa::help
