#include "ui/help_text.h"

namespace vuxa::help {

namespace {

// One line of the how-to-play text: its indent (ideographic blanks first, then ASCII blanks)
// and its words. The indents are kept apart from the words so that they can be counted.
struct Line {
    int ideographicBlanks;
    int blanks;
    std::string_view words;
};

constexpr Line kLines[] = {
    {0, 10, "／／／／  ＶＵＸＡ＿Ｑｕｉｎｔｅｔ の遊びかた  ／／／／"},
    {0, 0, ""},
    {0, 7, "☆はじめに"},
    {0, 9, "ＶＵＸＡ＿Ｑｕｉｎｔｅｔをダウンロード頂き、有難う御座います。"},
    {0, 9, "皆様には、頭の体操としてお楽しみ頂けたら幸いです。"},
    {0, 0, ""},
    {0, 0, ""},
    {0, 7, "◆遊び方"},
    {0, 9, "①正方形が５個繋がったピースが１２個用意されています。"},
    {0, 11, "このピースを全て、上部の枠内に収めて下さい。"},
    {0, 9, "②回答は１つでは有りません。"},
    {0, 11, "完成までの時間と新しいパターンの作成を競います。"},
    {0, 0, ""},
    {0, 7, "◆ピースの選択"},
    {0, 9, "①スタートボタンを押すと、最初に１つが表示されます。"},
    {0, 9, "②画面下側に有る枠（ピースガイド）の中に有るピースをマウス"},
    {0, 11, "でクリックすると、そのピースが上の枠（ゲーム枠）内に表示"},
    {0, 11, "されます。"},
    {0, 0, ""},
    {0, 7, "◆ピースの移動"},
    {0, 9, "①左右上下のボタンでピースが移動します。"},
    {0, 9, "②回転／反転ボタンでピースの向きが変ります。"},
    {0, 9, "③決定ボタンでピースが画面に張り付き、次のピースが選べます。"},
    {0, 0, ""},
    {0, 7, "◆マウスでの操作"},
    {4, 1, "①移動はピースの一部を左ボタンでドラッグしてください。"},
    {4, 1, "②回転は右クリック、反転は右ダブルクリックです。"},
    {4, 1, "③決定は左ダブルクリックです。"},
    {0, 0, ""},
    {0, 7, "◆スコアの表示"},
    {0, 9, "上位１０位までのスコアが表示されます。"},
    {0, 0, ""},
    {0, 7, "◆パターンの表示"},
    {0, 9, "画面に表示されているパターンの表示ボタンを押すたびに登録さ"},
    {0, 9, "れているパターンが順番に表示されます。"},
    {0, 0, ""},
    {0, 7, "◇注意事項"},
    {0, 9, "①決定ボタンで画面に張り付いたピースもピースの上でマウスを"},
    {0, 11, "クリックする事で、決定前に戻す事が出来ます。"},
    {0, 9, "②上の枠（ゲーム枠）内には未決定ピースは１つのみ表示します。"},
    {0, 9, "③画面の設定では小さなフォントを設定して下さい。"},
    {0, 0, ""},
    {0, 6, "◇おまけ（練習）モード"},
    {0, 8, "ピースの形が頭に入っていないと、なかなか完成しません。"},
    {0, 8, "ピースの形を覚えてもらう為、練習モードを追加しました。"},
    {0, 8, "ピースの形を特定のピース（Ｐ形）で埋めて下さい。"},
    {0, 0, ""},
    {0, 6, "◇背景画の読込み"},
    {4, 0, "背景画はお手持ちの絵（BMP/JPG）を呼び出して下さい。"},
    {4, 0, "ただし、勝手にゲーム枠の大きさに圧縮、拡大してしまいます。"},
    {4, 0, "長方形の絵を選んで下さい。"},
};

std::string build() {
    static constexpr std::string_view kIdeographicBlank = "\u3000";
    std::string out;
    for (const Line& line : kLines) {
        for (int i = 0; i < line.ideographicBlanks; ++i) {
            out += kIdeographicBlank;
        }
        out.append(static_cast<std::size_t>(line.blanks), ' ');
        out += line.words;
        out += "\r\n";
    }
    return out;
}

}  // namespace

const std::string& text() {
    static const std::string t = build();
    return t;
}

// Short enough for its label: nine double-byte characters at the 16 px bold italic font.
const std::string_view kDisclaimer = "フリーソフトです。";

}  // namespace vuxa::help
