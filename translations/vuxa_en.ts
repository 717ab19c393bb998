<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>vuxa</name>
    <message>
        <source>ピースが選択されていません</source>
        <translation>No piece is selected.</translation>
    </message>
    <message>
        <source>これ以上、ピースの移動は出来ません</source>
        <translation>The piece can&apos;t move any further.</translation>
    </message>
    <message>
        <source>ゲーム中以外は無効です</source>
        <translation>This only works during a game.</translation>
    </message>
    <message>
        <source>この場所でにはピースを置く事が出来ません（重複）</source>
        <translation>The piece can&apos;t go here: it would overlap another piece.</translation>
    </message>
    <message>
        <source>おまけモードでは決定済ピースの解除は出来ません</source>
        <translation>In the Practice Game, a fixed piece can&apos;t be picked up.</translation>
    </message>
    <message>
        <source>ゲームを再スタートしますか</source>
        <translation>Start the game again?</translation>
    </message>
    <message>
        <source>スタートの確認</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>完成おめでとうございます</source>
        <translation>Congratulations! The board is complete.</translation>
    </message>
    <message>
        <source>完成おめでとう</source>
        <translation>Board Complete!</translation>
    </message>
    <message>
        <source>スタートボタンでゲームが始まります</source>
        <translation>Press Start to begin a game.</translation>
    </message>
    <message>
        <source>おめでとう新しいパターンです。</source>
        <translation>Congratulations! That&apos;s a new solution.</translation>
    </message>
    <message>
        <source>新パターン完成</source>
        <translation>New Solution</translation>
    </message>
    <message>
        <source>登録パターンは以上です。</source>
        <translation>That&apos;s all the registered solutions.</translation>
    </message>
    <message>
        <source>ゲームを終了して良いですか</source>
        <translation>End the current game?</translation>
    </message>
    <message>
        <source>パターン表示の確認</source>
        <translation>My Solutions</translation>
    </message>
    <message>
        <source>パターン表示ボタンを押すと登録されているパターンが順番に表示されます。</source>
        <translation>Press Next Solution to see the registered solutions one by one.</translation>
    </message>
    <message>
        <source>新しいパターンを登録できませんでした（PATERN.log に書き込めません）</source>
        <translation>The new solution couldn&apos;t be registered (PATERN.log can&apos;t be written).</translation>
    </message>
    <message>
        <source>登録パターン（PATERN.log）を読めませんでした</source>
        <translation>The solution register (PATERN.log) couldn&apos;t be read.</translation>
    </message>
    <message>
        <source>ヒントを使ったゲームはスコアに記録されません</source>
        <translation>Games played with a hint don&apos;t go on the score list.</translation>
    </message>
    <message>
        <source>新記録です。名前を入れてください！</source>
        <translation>A new record! Please enter your name.</translation>
    </message>
    <message>
        <source>スコアが記録されます。名前を入れてください！</source>
        <translation>You made the score list! Please enter your name.</translation>
    </message>
    <message>
        <source>名前を入力して下さい</source>
        <translation>Your name:</translation>
    </message>
    <message>
        <source>スコア記録</source>
        <translation>High Score</translation>
    </message>
    <message>
        <source>上位１０名のスコアです。</source>
        <translation>The top ten scores.</translation>
    </message>
    <message>
        <source>順位   名  前          スコア   日付  時間</source>
        <translation>Rank   Name            Score    Date  Time</translation>
    </message>
    <message>
        <source>スコアを保存できませんでした（VUXA.log に書き込めません）</source>
        <translation>The score couldn&apos;t be saved (VUXA.log can&apos;t be written).</translation>
    </message>
    <message>
        <source>スコアファイル（VUXA.log）を読めませんでした</source>
        <translation>The score file (VUXA.log) couldn&apos;t be read.</translation>
    </message>
    <message>
        <source>名前に記録できない文字が含まれています。その文字を除いて、もう一度入力して下さい。</source>
        <translation>Your name contains characters the score file can&apos;t store. Please enter it again without them.</translation>
    </message>
    <message>
        <source>解の一覧</source>
        <translation>All Solutions</translation>
    </message>
    <message>
        <source>未発見の解も見る</source>
        <translation>Show solutions not yet found</translation>
    </message>
    <message>
        <source>解を数えています…</source>
        <translation>Counting the solutions…</translation>
    </message>
    <message>
        <source>未発見の解です</source>
        <translation>Not found yet</translation>
    </message>
    <message>
        <source>ゲームを終了しますか？</source>
        <translation>Quit the game?</translation>
    </message>
    <message>
        <source>ＪＰＧ（*.jpg）|*.jpg|ビットマップ（*.bmp）|*.bmp|全てのファイル（*.*）|*.*</source>
        <translation>JPEG (*.jpg)|*.jpg|Bitmap (*.bmp)|*.bmp|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>この配置からは完成できません。ピースを外してみましょう。</source>
        <translation>The board can&apos;t be completed from here. Try picking up a piece.</translation>
    </message>
    <message>
        <source>練習用ゲームではヒントは使えません</source>
        <translation>Hints aren&apos;t available in practice games.</translation>
    </message>
    <message>
        <source>そのまま</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>左右反転</source>
        <translation>Flipped left to right</translation>
    </message>
    <message>
        <source>上下反転</source>
        <translation>Flipped top to bottom</translation>
    </message>
    <message>
        <source>180度回転</source>
        <translation>Rotated 180°</translation>
    </message>
    <message>
        <source>フリーソフトです。</source>
        <translation>Freeware.</translation>
    </message>
    <message>
        <source>ＶＵＸＡ＿Ｑｕｉｎｔｅｔ</source>
        <translation>VUXA_Quintet</translation>
    </message>
    <message>
        <source> %1番めの登録パターンです。</source>
        <translation> Registered solution No. %1.</translation>
    </message>
    <message>
        <source> %1番めの登録パターンは読み取れないため表示できません。</source>
        <translation> Registered solution No. %1 can&apos;t be read, so it isn&apos;t shown.</translation>
    </message>
    <message>
        <source>この配置から完成できる解：%1 通り</source>
        <translation>Solutions still possible from here: %1</translation>
    </message>
    <message>
        <source>問題：残り %1 個のピースで完成させてください</source>
        <translation>Puzzle: complete the board with the %1 pieces left.</translation>
    </message>
    <message>
        <source>今日の問題：%1 秒（これまでの最高 %2 秒）</source>
        <translation>Today&apos;s puzzle: %1 s (your best so far: %2 s)</translation>
    </message>
    <message>
        <source>今日の問題：%1 秒、最高記録です！</source>
        <translation>Today&apos;s puzzle: %1 s, your best yet!</translation>
    </message>
    <message>
        <source>問題のピースは外せません</source>
        <translation>The puzzle&apos;s given pieces can&apos;t be picked up.</translation>
    </message>
    <message>
        <source>今日の問題の記録（DAILY.log）を読めませんでした</source>
        <translation>The daily puzzle file (DAILY.log) couldn&apos;t be read.</translation>
    </message>
    <message>
        <source>今日の問題の記録を保存できませんでした（DAILY.log に書き込めません）</source>
        <translation>The daily puzzle time couldn&apos;t be saved (DAILY.log can&apos;t be written).</translation>
    </message>
    <message>
        <source>読み取れない行（表示しません）：%1 行</source>
        <translation>Unreadable lines (not shown): %1</translation>
    </message>
    <message>
        <source>発見した解：%1 / %2（鏡像と回転を区別すると %3 / %4）</source>
        <translation>Solutions found: %1 / %2 (%3 / %4 counting mirror images and rotations)</translation>
    </message>
    <message>
        <source> %1分 %2秒</source>
        <translation> %1m %2s</translation>
    </message>
    <message>
        <source> %1秒</source>
        <translation> %1s</translation>
    </message>
    <message>
        <source>／／／／  ＶＵＸＡ＿Ｑｕｉｎｔｅｔ の遊びかた  ／／／／</source>
        <translation>////  How to play VUXA_Quintet  ////</translation>
    </message>
    <message>
        <source>☆はじめに</source>
        <translation>* Welcome</translation>
    </message>
    <message>
        <source>ＶＵＸＡ＿Ｑｕｉｎｔｅｔをダウンロード頂き、有難う御座います。</source>
        <translation>Thank you for downloading VUXA_Quintet.</translation>
    </message>
    <message>
        <source>皆様には、頭の体操としてお楽しみ頂けたら幸いです。</source>
        <translation>We hope it gives your brain a good workout.</translation>
    </message>
    <message>
        <source>◆遊び方</source>
        <translation>* How to play</translation>
    </message>
    <message>
        <source>①正方形が５個繋がったピースが１２個用意されています。</source>
        <translation>1. There are twelve pieces, each made of five squares.</translation>
    </message>
    <message>
        <source>このピースを全て、上部の枠内に収めて下さい。</source>
        <translation>Fit every one of them into the board at the top.</translation>
    </message>
    <message>
        <source>②回答は１つでは有りません。</source>
        <translation>2. There is more than one solution.</translation>
    </message>
    <message>
        <source>完成までの時間と新しいパターンの作成を競います。</source>
        <translation>Race the clock, and try to find new solutions.</translation>
    </message>
    <message>
        <source>◆ピースの選択</source>
        <translation>* Choosing a piece</translation>
    </message>
    <message>
        <source>①スタートボタンを押すと、最初に１つが表示されます。</source>
        <translation>1. Press Start and the first piece appears.</translation>
    </message>
    <message>
        <source>②画面下側に有る枠（ピースガイド）の中に有るピースをマウス</source>
        <translation>2. Click a piece in the frame at the bottom (the piece</translation>
    </message>
    <message>
        <source>でクリックすると、そのピースが上の枠（ゲーム枠）内に表示</source>
        <translation>guide) with the mouse, and it appears on the board above</translation>
    </message>
    <message>
        <source>されます。</source>
        <translation>(the game board).</translation>
    </message>
    <message>
        <source>◆ピースの移動</source>
        <translation>* Moving a piece</translation>
    </message>
    <message>
        <source>①左右上下のボタンでピースが移動します。</source>
        <translation>1. The arrow buttons move the piece.</translation>
    </message>
    <message>
        <source>②回転／反転ボタンでピースの向きが変ります。</source>
        <translation>2. Rotate and Flip turn the piece.</translation>
    </message>
    <message>
        <source>③決定ボタンでピースが画面に張り付き、次のピースが選べます。</source>
        <translation>3. The ◉ button fixes the piece; then choose the next one.</translation>
    </message>
    <message>
        <source>◆マウスでの操作</source>
        <translation>* With the mouse</translation>
    </message>
    <message>
        <source>①移動はピースの一部を左ボタンでドラッグしてください。</source>
        <translation>1. Drag a piece with the left button to move it.</translation>
    </message>
    <message>
        <source>②回転は右クリック、反転は右ダブルクリックです。</source>
        <translation>2. Right-click to rotate, right double-click to flip.</translation>
    </message>
    <message>
        <source>③決定は左ダブルクリックです。</source>
        <translation>3. Click to fix (in the Practice Game, double-click).</translation>
    </message>
    <message>
        <source>◆スコアの表示</source>
        <translation>* Scores</translation>
    </message>
    <message>
        <source>上位１０位までのスコアが表示されます。</source>
        <translation>The top ten scores are listed.</translation>
    </message>
    <message>
        <source>◆パターンの表示</source>
        <translation>* My Solutions</translation>
    </message>
    <message>
        <source>画面に表示されているパターンの表示ボタンを押すたびに登録さ</source>
        <translation>Each press of Next Solution in the window shows the</translation>
    </message>
    <message>
        <source>れているパターンが順番に表示されます。</source>
        <translation>registered solutions one after another.</translation>
    </message>
    <message>
        <source>◇注意事項</source>
        <translation>* Notes</translation>
    </message>
    <message>
        <source>①決定ボタンで画面に張り付いたピースもピースの上でマウスを</source>
        <translation>1. A piece already fixed with the ◉ button can be picked up by</translation>
    </message>
    <message>
        <source>クリックする事で、決定前に戻す事が出来ます。</source>
        <translation>clicking on it with the mouse.</translation>
    </message>
    <message>
        <source>②上の枠（ゲーム枠）内には未決定ピースは１つのみ表示します。</source>
        <translation>2. Only one unfixed piece is shown on the game board at a time.</translation>
    </message>
    <message>
        <source>◇おまけ（練習）モード</source>
        <translation>* Practice Game</translation>
    </message>
    <message>
        <source>ピースの形が頭に入っていないと、なかなか完成しません。</source>
        <translation>It&apos;s hard to finish without knowing the pieces&apos; shapes.</translation>
    </message>
    <message>
        <source>ピースの形を覚えてもらう為、練習モードを追加しました。</source>
        <translation>To help you learn them, there is the Practice Game:</translation>
    </message>
    <message>
        <source>ピースの形を特定のピース（Ｐ形）で埋めて下さい。</source>
        <translation>fill the given outline with one particular piece (the P).</translation>
    </message>
    <message>
        <source>◇背景画の読込み</source>
        <translation>* Loading a background picture</translation>
    </message>
    <message>
        <source>背景画はお手持ちの絵（BMP/JPG）を呼び出して下さい。</source>
        <translation>Load any picture of your own (BMP/JPG) as the background.</translation>
    </message>
    <message>
        <source>ただし、勝手にゲーム枠の大きさに圧縮、拡大してしまいます。</source>
        <translation>It is squeezed or stretched to the size of the game board,</translation>
    </message>
    <message>
        <source>長方形の絵を選んで下さい。</source>
        <translation>so choose a wide picture.</translation>
    </message>
    <message>
        <source>ヒント：このピースをこの場所に置けば完成できます（ヒントを使ったゲームはスコアに記録されません）</source>
        <translation>Hint: place this piece here, and the board can be completed (games played with a hint don&apos;t go on the score list).</translation>
    </message>
    <message>
        <source>ヒント：このピースをこの場所に置けば完成できます</source>
        <translation>Hint: place this piece here, and the board can be completed.</translation>
    </message>
    <message>
        <source> %1番めの登録パターンは読み取れないため表示できません。登録パターンは以上です。</source>
        <translation> Registered solution No. %1 can&apos;t be read, so it isn&apos;t shown. That&apos;s all the registered solutions.</translation>
    </message>
    <message>
        <source>登録済みの向き：%1</source>
        <translation>Registered as: %1</translation>
    </message>
    <message>
        <source>%1・%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>元に戻す操作はありません</source>
        <translation>Nothing to undo.</translation>
    </message>
    <message>
        <source>やり直す操作はありません</source>
        <translation>Nothing to redo.</translation>
    </message>
    <message>
        <source>対角線で反転</source>
        <translation>Flipped across the diagonal</translation>
    </message>
    <message>
        <source>右に90度回転</source>
        <translation>Rotated 90° right</translation>
    </message>
    <message>
        <source>左に90度回転</source>
        <translation>Rotated 90° left</translation>
    </message>
    <message>
        <source>逆対角線で反転</source>
        <translation>Flipped across the other diagonal</translation>
    </message>
    <message>
        <source>%1 を %2 行 %3 列に置きました</source>
        <translation>%1 placed at row %2, column %3</translation>
    </message>
    <message>
        <source>%1 を外しました</source>
        <translation>%1 picked up</translation>
    </message>
    <message>
        <source>重なっています</source>
        <translation>Overlapping</translation>
    </message>
    <message>
        <source>上に動かせません</source>
        <translation>Can&apos;t move up</translation>
    </message>
    <message>
        <source>左に動かせません</source>
        <translation>Can&apos;t move left</translation>
    </message>
    <message>
        <source>右に動かせません</source>
        <translation>Can&apos;t move right</translation>
    </message>
    <message>
        <source>下に動かせません</source>
        <translation>Can&apos;t move down</translation>
    </message>
    <message>
        <source>回せません</source>
        <translation>Can&apos;t turn</translation>
    </message>
    <message>
        <source>%1 行 %2 列</source>
        <translation>Row %1, column %2</translation>
    </message>
    <message>
        <source>%1 分経過</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>カーソル：%1、%2 行 %3 列</source>
        <translation>Cursor: %1, row %2, column %3</translation>
    </message>
    <message>
        <source>カーソルにピースはありません</source>
        <translation>No piece in the cursor</translation>
    </message>
    <message>
        <source>%1 行：%2</source>
        <translation>Row %1: %2</translation>
    </message>
    <message>
        <source>%1 列：%2</source>
        <translation>Column %1: %2</translation>
    </message>
    <message>
        <source>残りのピース：%1</source>
        <translation>Pieces left: %1</translation>
    </message>
    <message>
        <source>残りのピースはありません</source>
        <translation>No pieces left</translation>
    </message>
    <message>
        <source>経過時間：%1</source>
        <translation>Elapsed time: %1</translation>
    </message>
    <message>
        <source>経過時間：0 秒</source>
        <translation>Elapsed time: 0 seconds</translation>
    </message>
    <message>
        <source>空き</source>
        <translation>free</translation>
    </message>
    <message>
        <source>枠</source>
        <translation>frame</translation>
    </message>
    <message>
        <source>カーソル</source>
        <translation>cursor</translation>
    </message>
    <message>
        <source>%1。%2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 は他のプログラムが使用中です。
空きしだい保存します。キャンセルすると保存しません。</source>
        <translation>%1 is in use by another program.
The save goes on as soon as it is free; Cancel saves nothing.</translation>
    </message>
    <message>
        <source>この場所でにはピースを置く事が出来ません（重複）</source>
        <comment>blocked area</comment>
        <translation>It can&apos;t go there: the area is blocked.</translation>
    </message>
    <message>
        <source>VUXA_Omake</source>
        <translation>VUXA_Practice</translation>
    </message>
    <message>
        <source>重なっています</source>
        <comment>blocked area</comment>
        <translation>Blocked area</translation>
    </message>
    <message>
        <source>ファイル使用中</source>
        <translation>File in use</translation>
    </message>
    <message>
        <source>ヒントを使った問題は記録に残りません</source>
        <translation>Puzzles solved with a hint keep no best time.</translation>
    </message>
    <message>
        <source>今日の問題</source>
        <translation>Today&apos;s Puzzle</translation>
    </message>
    <message>
        <source>初級の問題</source>
        <translation>Easy Puzzle</translation>
    </message>
    <message>
        <source>中級の問題</source>
        <translation>Medium Puzzle</translation>
    </message>
    <message>
        <source>上級の問題</source>
        <translation>Hard Puzzle</translation>
    </message>
    <message>
        <source>ヒント：このピースをこの場所に置けば完成できます（ヒントを使った問題は記録に残りません）</source>
        <translation>Hint: place this piece here, and the board can be completed (puzzles solved with a hint keep no best time).</translation>
    </message>
    <message>
        <source>画像が大きすぎるため読み込めません</source>
        <translation>The picture is too large to load</translation>
    </message>
    <message>
        <source>画像を読み込めません</source>
        <translation>The picture cannot be loaded</translation>
    </message>
    <message>
        <source>%1 を置きました</source>
        <translation>%1 placed</translation>
    </message>
    <message>
        <source>スタート。%1 が %2 行 %3 列にあります</source>
        <translation>Start. %1 is at row %2, column %3</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>%1 を選びました。%2 行 %3 列</source>
        <translation>%1 chosen. Row %2, column %3</translation>
    </message>
    <message>
        <source>元に戻しました：%1</source>
        <translation>Undone: %1</translation>
    </message>
    <message>
        <source>やり直しました：%1</source>
        <translation>Redone: %1</translation>
    </message>
    <message>
        <source>一時停止しました</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>再開しました</source>
        <translation>Continued</translation>
    </message>
    <message>
        <source>ヒント：%1 を %2 行 %3 列に置けば完成できます</source>
        <translation>Hint: %1 at row %2, column %3 leads to a solution</translation>
    </message>
    <message>
        <source>カーソル %1、%2 と重なり</source>
        <translation>cursor %1, over %2</translation>
    </message>
    <message>
        <source>6×10</source>
        <translation>6 × 10</translation>
    </message>
    <message>
        <source>5×12</source>
        <translation>5 × 12</translation>
    </message>
    <message>
        <source>4×15</source>
        <translation>4 × 15</translation>
    </message>
    <message>
        <source>3×20</source>
        <translation>3 × 20</translation>
    </message>
    <message>
        <source>8×8（中央に穴）</source>
        <translation>8 × 8, centre removed</translation>
    </message>
    <message>
        <source>通常のゲーム</source>
        <translation>Normal Game</translation>
    </message>
    <message>
        <source>練習用ゲーム</source>
        <translation>Practice Game</translation>
    </message>
    <message>
        <source>背景無し</source>
        <translation>No Picture</translation>
    </message>
    <message>
        <source>背景有り</source>
        <translation>With Picture</translation>
    </message>
    <message>
        <source>読み上げ</source>
        <translation>Read Aloud</translation>
    </message>
    <message>
        <source>ピースに文字を表示</source>
        <translation>Show Piece Letters</translation>
    </message>
    <message>
        <source>色覚に配慮した配色</source>
        <translation>Colour-Blind Palette</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>残りの解の数を表示</source>
        <translation>Show Solutions Left</translation>
    </message>
    <message>
        <source>共有の問題</source>
        <translation>Shared Puzzle</translation>
    </message>
    <message>
        <source>コピーできる問題がありません</source>
        <translation>There is no puzzle to copy.</translation>
    </message>
    <message>
        <source>問題のコードをコピーしました：%1</source>
        <translation>Puzzle code copied: %1</translation>
    </message>
    <message>
        <source>コードから問題を開く</source>
        <translation>Open a Puzzle from a Code</translation>
    </message>
    <message>
        <source>問題のコードを入力してください</source>
        <translation>Type or paste the puzzle code:</translation>
    </message>
    <message>
        <source>問題のコードが読めません。打ち間違いがないか確かめてください</source>
        <translation>This puzzle code cannot be read. Check it for typing mistakes.</translation>
    </message>
    <message>
        <source>このコードの盤には対応していません</source>
        <translation>This version does not know the board of this code.</translation>
    </message>
    <message>
        <source>このコードの問題は完成できません</source>
        <translation>The puzzle of this code has no solution.</translation>
    </message>
    <message>
        <source>この問題の完成形は %1 通りです</source>
        <translation>This puzzle has %1 solutions.</translation>
    </message>
    <message>
        <source>VUXA_Quintet 今日の問題 %1 %2 %3</source>
        <translation>VUXA_Quintet daily puzzle %1: %2, %3</translation>
    </message>
    <message>
        <source>%1分%2秒</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>ヒントなし</source>
        <translation>no hints</translation>
    </message>
    <message>
        <source>ヒントあり</source>
        <translation>with hints</translation>
    </message>
    <message>
        <source>今日の結果をコピーしました：%1</source>
        <translation>Today&apos;s result copied: %1</translation>
    </message>
    <message>
        <source>今日の問題はまだ解いていません</source>
        <translation>Today&apos;s puzzle is not solved yet.</translation>
    </message>
    <message>
        <source>ヒント：左上の空きには %1 が入ります</source>
        <translation>Hint: the %1 goes in the first empty square from the top left.</translation>
    </message>
    <message>
        <source>ヒント：左上の空きには %1 が入ります（ヒントを使ったゲームはスコアに記録されません）</source>
        <translation>Hint: the %1 goes in the first empty square from the top left (games played with a hint don&apos;t go on the score list).</translation>
    </message>
    <message>
        <source>8×8 穴 (1,1) (1,6) (6,1) (6,6)</source>
        <translation>8×8, holes (1,1) (1,6) (6,1) (6,6)</translation>
    </message>
    <message>
        <source>8×8 穴 (2,2) (2,5) (5,2) (5,5)</source>
        <translation>8×8, holes (2,2) (2,5) (5,2) (5,5)</translation>
    </message>
    <message>
        <source>8×8 穴 (2,3) (3,5) (4,2) (5,4)</source>
        <translation>8×8, holes (2,3) (3,5) (4,2) (5,4)</translation>
    </message>
    <message>
        <source>8×8 穴 (2,2) (3,3) (4,4) (5,5)</source>
        <translation>8×8, holes (2,2) (3,3) (4,4) (5,5)</translation>
    </message>
    <message>
        <source>8×8 角なし</source>
        <translation>8×8 without corners</translation>
    </message>
    <message>
        <source>8×8 角に 2×2 の穴</source>
        <translation>8×8, a 2×2 hole in a corner</translation>
    </message>
    <message>
        <source>8×8 穴 (2,2) (2,3) (3,2) (3,3)</source>
        <translation>8×8, holes (2,2) (2,3) (3,2) (3,3)</translation>
    </message>
    <message>
        <source>8×8 穴 (0,3) (3,7) (4,0) (7,4)</source>
        <translation>8×8, holes (0,3) (3,7) (4,0) (7,4)</translation>
    </message>
    <message>
        <source>5×6 が２つ</source>
        <translation>Two 5×6</translation>
    </message>
    <message>
        <source>6×12 の角を切る</source>
        <translation>6×12 with cut corners</translation>
    </message>
    <message>
        <source>6×11 の角と中央に穴</source>
        <translation>6×11, holes at the corners and the centre</translation>
    </message>
    <message>
        <source>5×5 と 5×7</source>
        <translation>5×5 and 5×7</translation>
    </message>
    <message>
        <source>7×9 穴３つ</source>
        <translation>7×9, three holes</translation>
    </message>
    <message>
        <source>4×16 角なし</source>
        <translation>4×16 without corners</translation>
    </message>
    <message>
        <source>十字（幅 3）</source>
        <translation>Cross (width 3)</translation>
    </message>
    <message>
        <source>十字（幅 4）</source>
        <translation>Cross (width 4)</translation>
    </message>
    <message>
        <source>六角形</source>
        <translation>Hexagon</translation>
    </message>
    <message>
        <source>階段</source>
        <translation>Staircase</translation>
    </message>
    <message>
        <source>階段（３段ずつ）</source>
        <translation>Staircase (steps of three)</translation>
    </message>
    <message>
        <source>凹字</source>
        <translation>Notch</translation>
    </message>
    <message>
        <source>Ｔ字</source>
        <translation>T shape</translation>
    </message>
    <message>
        <source>Ｌ字</source>
        <translation>L shape</translation>
    </message>
    <message>
        <source>ゲームの記録を保存できませんでした（HISTORY.log に書き込めません）</source>
        <translation>The game could not be added to the history (HISTORY.log cannot be written).</translation>
    </message>
    <message>
        <source>自分の盤の一覧（BOARDS.log）を読めませんでした</source>
        <translation>Your boards (BOARDS.log) couldn&apos;t be read.</translation>
    </message>
    <message>
        <source>自分の盤を保存できませんでした（BOARDS.log に書き込めません）</source>
        <translation>Your board couldn&apos;t be saved (BOARDS.log can&apos;t be written).</translation>
    </message>
    <message>
        <source>%1 マス：あと %2 マス</source>
        <translation>%1 cells: %2 to go</translation>
    </message>
    <message>
        <source>%1 マス：%2 マス多すぎます</source>
        <translation>%1 cells: %2 too many</translation>
    </message>
    <message>
        <source>60 マス</source>
        <translation>60 cells</translation>
    </message>
    <message>
        <source>解：%1 通り（鏡像と回転を除くと %2 通り）</source>
        <translation>Solutions: %1 (%2 not counting mirror images and rotations)</translation>
    </message>
    <message>
        <source>解はありません</source>
        <translation>No solutions</translation>
    </message>
    <message>
        <source>5 の倍数でない部分があります</source>
        <translation>A part of the board is not a multiple of 5 cells</translation>
    </message>
    <message>
        <source>60 マスの盤だけが遊べます（いまは %1 マス）</source>
        <translation>Only a board of 60 cells can be played (this one has %1).</translation>
    </message>
    <message>
        <source>60 マスの盤だけを保存できます（いまは %1 マス）</source>
        <translation>Only a board of 60 cells can be saved (this one has %1).</translation>
    </message>
    <message>
        <source>解のない盤は遊べません</source>
        <translation>A board without solutions can&apos;t be played.</translation>
    </message>
    <message>
        <source>解を数え終わるまでお待ちください</source>
        <translation>Please wait until the solutions are counted.</translation>
    </message>
    <message>
        <source>コードをコピーしました：%1</source>
        <translation>Code copied: %1</translation>
    </message>
    <message>
        <source>コードの盤を開きました</source>
        <translation>The board of the code is open.</translation>
    </message>
    <message>
        <source>「%1」として保存しました</source>
        <translation>Saved as “%1”.</translation>
    </message>
    <message>
        <source>コードが入力されていません</source>
        <translation>No code was entered.</translation>
    </message>
    <message>
        <source>コードに使えない文字があります（使えるのは英字と数字です）</source>
        <translation>The code has a character codes don&apos;t use (only letters and digits).</translation>
    </message>
    <message>
        <source>コードの長さが盤の大きさと合いません</source>
        <translation>The code&apos;s length doesn&apos;t match its board&apos;s size.</translation>
    </message>
    <message>
        <source>20×20 より大きい盤のコードです</source>
        <translation>The code is of a board larger than 20 × 20.</translation>
    </message>
    <message>
        <source>コードの最後の文字が合いません（打ち間違いがあるようです）</source>
        <translation>The code&apos;s last character doesn&apos;t match (it seems mistyped).</translation>
    </message>
    <message>
        <source>60 マスの盤のコードではありません</source>
        <translation>The code is not of a board of 60 cells.</translation>
    </message>
    <message>
        <source>ヒント：左上の空きには %1 が入ります（ヒントを使った問題は記録に残りません）</source>
        <translation>Hint: the %1 goes in the first empty square from the top left (puzzles solved with a hint keep no best time).</translation>
    </message>
</context>
<context>
    <name>vuxa::qt::MainWindow</name>
    <message>
        <source>上方向に移動</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>左方向に移動</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>決定（ピースを固定）</source>
        <translation>Fix the piece in place</translation>
    </message>
    <message>
        <source>右方向に移動</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>下方向に移動</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>回  転</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>ピースの９０度回転</source>
        <translation>Rotate the piece 90°</translation>
    </message>
    <message>
        <source>反  転</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>ピースの裏返し</source>
        <translation>Turn the piece over</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>終    了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>パターンの表示</source>
        <translation>My Solutions</translation>
    </message>
    <message>
        <source>経過時間</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>スコアの表示</source>
        <translation>High Scores</translation>
    </message>
    <message>
        <source>ゲームの種類</source>
        <translation>Game Type</translation>
    </message>
    <message>
        <source>ゲームスタイル</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>背景の読込</source>
        <translation>Load Background Picture…</translation>
    </message>
    <message>
        <source>ゲームの終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>ピースを１つ教える</source>
        <translation>Show Me a Piece</translation>
    </message>
    <message>
        <source>解の一覧</source>
        <translation>All Solutions</translation>
    </message>
    <message>
        <source>問題</source>
        <translation>Puzzles</translation>
    </message>
    <message>
        <source>今日の問題</source>
        <translation>Today&apos;s Puzzle</translation>
    </message>
    <message>
        <source>初級の問題</source>
        <translation>Easy Puzzle</translation>
    </message>
    <message>
        <source>中級の問題</source>
        <translation>Medium Puzzle</translation>
    </message>
    <message>
        <source>上級の問題</source>
        <translation>Hard Puzzle</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>ゲームの遊び方</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About VUXA_Quintet</translation>
    </message>
    <message>
        <source>キー操作</source>
        <translation>Keyboard Controls</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>やり直す</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>表示の大きさ</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>盤の形</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>アクセシビリティ</source>
        <translation>Accessibility</translation>
    </message>
    <message>
        <source>音声合成エンジンがありません（speech-dispatcher を入れると使えます）</source>
        <translation>No speech engine is installed (install speech-dispatcher to use it)</translation>
    </message>
    <message>
        <source>回転</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>反転</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>新しいゲームを始めます</source>
        <translation>Starts a new game</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>ゲームを終了します</source>
        <translation>Quits the game</translation>
    </message>
    <message>
        <source>次の登録パターンを表示します</source>
        <translation>Shows the next registered solution</translation>
    </message>
    <message>
        <source>メニューバー</source>
        <translation>Menu bar</translation>
    </message>
    <message>
        <source>パターンの表示</source>
        <comment>next pattern</comment>
        <translation>Next Solution</translation>
    </message>
    <message>
        <source>大きく</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>小さく</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>音声合成エンジンが使えません：%1</source>
        <translation>The speech engine cannot be used: %1</translation>
    </message>
    <message>
        <source>%1：オン</source>
        <translation>%1: on</translation>
    </message>
    <message>
        <source>%1：オフ</source>
        <translation>%1: off</translation>
    </message>
    <message>
        <source>ピースの名前を教える</source>
        <translation>Name the Next Piece</translation>
    </message>
    <message>
        <source>問題のコードをコピー</source>
        <translation>Copy Puzzle Code</translation>
    </message>
    <message>
        <source>コードから問題を開く…</source>
        <translation>Open Puzzle from Code…</translation>
    </message>
    <message>
        <source>統計の表示</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>盤の一覧…</source>
        <translation>Board Library…</translation>
    </message>
    <message>
        <source>盤を作る…</source>
        <translation>Draw a Board…</translation>
    </message>
    <message>
        <source>今日の結果をコピー</source>
        <translation>Copy Today&apos;s Result</translation>
    </message>
</context>
<context>
    <name>vuxa::qt::SecondaryWindows</name>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1を閉じます</source>
        <translation>Closes %1</translation>
    </message>
</context>
<context>
    <name>vuxa::qt::FrmStartup</name>
    <message>
        <source>準備中です！</source>
        <translation>Getting ready!</translation>
    </message>
    <message>
        <source>しばらくお待ちください</source>
        <translation>Please wait a moment</translation>
    </message>
</context>
<context>
    <name>vuxa::qt::FrmGaid</name>
    <message>
        <source>ゲームの遊び方</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>遊び方の説明文（読み取り専用）</source>
        <translation>How to play (read-only)</translation>
    </message>
</context>
<context>
    <name>vuxa::qt::FrmVersion</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About VUXA_Quintet</translation>
    </message>
    <message>
        <source>アプリケーションのアイコン</source>
        <translation>Application icon</translation>
    </message>
    <message>
        <source>ＶＵＸＡ＿Ｑｕｉｎｔｅｔ</source>
        <translation>VUXA_Quintet</translation>
    </message>
</context>
<context>
    <name>vuxa::qt::FrmKeys</name>
    <message>
        <source>キー操作</source>
        <translation>Keyboard Controls</translation>
    </message>
    <message>
        <source>ピースの移動</source>
        <translation>Move the piece</translation>
    </message>
    <message>
        <source>．（ピリオド）または PageDown</source>
        <translation>. (period) or Page Down</translation>
    </message>
    <message>
        <source>ピースの９０度回転</source>
        <translation>Rotate the piece 90°</translation>
    </message>
    <message>
        <source>，（コンマ）または PageUp</source>
        <translation>, (comma) or Page Up</translation>
    </message>
    <message>
        <source>ピースの裏返し</source>
        <translation>Flip the piece</translation>
    </message>
    <message>
        <source>Enter または Space</source>
        <translation>Enter or Space</translation>
    </message>
    <message>
        <source>決定（ピースを固定）</source>
        <translation>Fix the piece</translation>
    </message>
    <message>
        <source>ピースの選択</source>
        <translation>Choose a piece</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Space（ボタンにフォーカスがあるとき）</source>
        <translation>Space (when a button has the focus)</translation>
    </message>
    <message>
        <source>そのボタンを押す</source>
        <translation>Press that button</translation>
    </message>
    <message>
        <source>置いてあるピースの文字</source>
        <translation>Letter of a piece on the board</translation>
    </message>
    <message>
        <source>そのピースを外す</source>
        <translation>Pick up that piece</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z または Ctrl+Y</source>
        <translation>Ctrl+Shift+Z or Ctrl+Y</translation>
    </message>
    <message>
        <source>やり直す</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Pause または Ctrl+P</source>
        <translation>Pause or Ctrl+P</translation>
    </message>
    <message>
        <source>一時停止（もう一度押すと再開）</source>
        <translation>Pause (press again to continue)</translation>
    </message>
    <message>
        <source>表示を大きく／小さく</source>
        <translation>Zoom In / Zoom Out</translation>
    </message>
    <message>
        <source>表示の大きさを 100% に戻す</source>
        <translation>Reset Zoom to 100%</translation>
    </message>
    <message>
        <source>読み上げ：カーソルのピースと場所</source>
        <translation>Read aloud: the piece in the cursor and its place</translation>
    </message>
    <message>
        <source>読み上げ：カーソルの中心の行</source>
        <translation>Read aloud: the row through the cursor</translation>
    </message>
    <message>
        <source>読み上げ：カーソルの中心の列</source>
        <translation>Read aloud: the column through the cursor</translation>
    </message>
    <message>
        <source>読み上げ：残りのピース</source>
        <translation>Read aloud: the pieces left</translation>
    </message>
    <message>
        <source>読み上げ：経過時間</source>
        <translation>Read aloud: the elapsed time</translation>
    </message>
    <message>
        <source>マウスのホイール（盤またはピースガイドの上）</source>
        <translation>Mouse wheel (over the board or the piece guide)</translation>
    </message>
    <message>
        <source>上でピースの９０度回転、下で逆回転</source>
        <translation>Up rotates the piece 90°, down turns it back</translation>
    </message>
</context>
<context>
    <name>vuxa::qt::FrmSucor</name>
    <message>
        <source>スコア表示</source>
        <translation>High Scores</translation>
    </message>
    <message>
        <source>上位１０名のスコア：順位、名前、スコア、日付、時間</source>
        <translation>Top ten scores: rank, name, score, date, time</translation>
    </message>
    <message>
        <source>スコア表示（%1×%2）</source>
        <translation>High Scores (%1 × %2)</translation>
    </message>
    <message>
        <source>スコア表示（%1）</source>
        <translation>High Scores (%1)</translation>
    </message>
</context>
<context>
    <name>vuxa::qt::CollectionWindow</name>
    <message>
        <source>No. %1：</source>
        <translation>No. %1: </translation>
    </message>
    <message>
        <source>選んだ解</source>
        <translation>Chosen solution</translation>
    </message>
    <message>
        <source>一覧から解を選んでください</source>
        <translation>Choose a solution from the list</translation>
    </message>
    <message>
        <source>解 No. %1（%2）：%3</source>
        <translation>Solution No. %1 (%2): %3</translation>
    </message>
    <message>
        <source>解 No. %1（%2）の拡大図：%3</source>
        <translation>Large view of solution No. %1 (%2): %3</translation>
    </message>
    <message>
        <source>拡大図（解が選ばれていません）</source>
        <translation>Large view (no solution chosen)</translation>
    </message>
    <message>
        <source>登録済み</source>
        <translation>registered</translation>
    </message>
    <message>
        <source>未登録</source>
        <translation>not registered</translation>
    </message>
    <message>
        <source>未発見</source>
        <translation>not found yet</translation>
    </message>
    <message>
        <source>解の一覧（%1×%2）</source>
        <translation>All Solutions (%1 × %2)</translation>
    </message>
    <message>
        <source>解の一覧（%1）</source>
        <translation>All Solutions (%1)</translation>
    </message>
</context>
<context>
    <name>vuxa::qt::BoardView</name>
    <message>
        <source>ゲーム枠</source>
        <translation>Game board</translation>
    </message>
    <message>
        <source>一時停止中</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>空き</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>枠</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>カーソル：%1</source>
        <translation>Cursor: %1</translation>
    </message>
    <message>
        <source>カーソル：%1（%2と重なり）</source>
        <translation>Cursor: %1 (over %2)</translation>
    </message>
    <message>
        <source>一時停止中（クリックまたは Ctrl+P で再開）</source>
        <translation>Paused (click or press Ctrl+P to continue)</translation>
    </message>
    <message>
        <source>%1 行 %2 列</source>
        <translation>row %1, column %2</translation>
    </message>
</context>
<context>
    <name>vuxa::qt::GuideView</name>
    <message>
        <source>ピースガイド</source>
        <translation>Piece guide</translation>
    </message>
    <message>
        <source>置いてあります</source>
        <translation>On the board</translation>
    </message>
    <message>
        <source>ヒント：左上の空きに入るピースです</source>
        <translation>Hint: this piece goes in the first empty square from the top left</translation>
    </message>
</context>
<context>
    <name>vuxa::qt::Accessibility</name>
    <message>
        <source>%1分 %2秒</source>
        <translation>Minutes: %1, seconds: %2</translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation>Seconds: %1</translation>
    </message>
</context>
<context>
    <name>vuxa::qt::QtToolkit</name>
    <message>
        <source>質問</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>情報</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>再試行</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>音声合成エンジンに接続できません</source>
        <translation>The speech engine cannot be reached</translation>
    </message>
</context>
<context>
    <name>vuxa::qt::StatisticsWindow</name>
    <message>
        <source>%1秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1分%2秒</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>完成時間</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>それまでの最高</source>
        <translation>Best so far</translation>
    </message>
    <message>
        <source>%1〜%2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>ゲーム数</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>統計</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>盤の形：</source>
        <translation>Board:</translation>
    </message>
    <message>
        <source>盤の形</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>ふつうのゲームの完成時間</source>
        <translation>Times of completed normal games</translation>
    </message>
    <message>
        <source>ヒントなし</source>
        <translation>No hints</translation>
    </message>
    <message>
        <source>ヒントあり</source>
        <translation>With hints</translation>
    </message>
    <message>
        <source>完成したゲーム</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>最高</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>中央値</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>今日の問題</source>
        <translation>Today&apos;s Puzzle</translation>
    </message>
    <message>
        <source>今日の問題を解いた日</source>
        <translation>Days today&apos;s puzzle was solved</translation>
    </message>
    <message>
        <source>完成時間のグラフと表</source>
        <translation>Charts and tables of the times</translation>
    </message>
    <message>
        <source>完成時間の推移</source>
        <translation>Times in the order played</translation>
    </message>
    <message>
        <source>同じ数字は「表」にあります</source>
        <translation>The same figures are under “Tables”</translation>
    </message>
    <message>
        <source>完成時間の分布</source>
        <translation>How the times spread</translation>
    </message>
    <message>
        <source>この盤で完成したふつうのゲームはまだありません</source>
        <translation>No normal game has been completed on this board yet</translation>
    </message>
    <message>
        <source>グラフ</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>表</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1を閉じます</source>
        <translation>Closes %1</translation>
    </message>
    <message>
        <source>記録（HISTORY.log）を読めませんでした</source>
        <translation>The history (HISTORY.log) could not be read</translation>
    </message>
    <message>
        <source>まだ記録がありません</source>
        <translation>No games played yet</translation>
    </message>
    <message>
        <source>始めたゲーム %1&#x3000;完成したゲーム %2</source>
        <translation>Games started: %1   Completed: %2</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>ゲーム（遊んだ順）</source>
        <translation>Game (in the order played)</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>完成時間（分:秒、各区間の始まり）</source>
        <translation>Time (min:s, where each range starts)</translation>
    </message>
    <message>
        <source>連続して解いた日数：いま %1 日、最長 %2 日</source>
        <translation>Days in a row solved: %1 now, %2 at most</translation>
    </message>
    <message>
        <source>%1日</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1年%2月に解いた日はありません</source>
        <translation>None solved in %2/%1</translation>
    </message>
    <message>
        <source>%1年%2月に解いた日：%3</source>
        <translation>Solved in %2/%1: days %3</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>項目</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>月の切り替え</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>前の月</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>次の月</source>
        <translation>Next month</translation>
    </message>
</context>
<context>
    <name>vuxa::qt::EditorGrid</name>
    <message>
        <source>マス</source>
        <translation>cell</translation>
    </message>
    <message>
        <source>空き</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>%1 行 %2 列</source>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <source>盤を描くマス目</source>
        <translation>Drawing grid</translation>
    </message>
</context>
<context>
    <name>vuxa::qt::EditorWindow</name>
    <message>
        <source>盤を作る</source>
        <translation>Draw a Board</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>遊ぶ</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>コードをコピー</source>
        <translation>Copy Code</translation>
    </message>
    <message>
        <source>コードから開く…</source>
        <translation>Open a Code…</translation>
    </message>
    <message>
        <source>全部消す</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>名前を付けて自分の盤に加えます</source>
        <translation>Adds the board to your boards under a name</translation>
    </message>
    <message>
        <source>この盤でゲームを始めます</source>
        <translation>Starts a game on this board</translation>
    </message>
    <message>
        <source>盤のコードをクリップボードに入れます</source>
        <translation>Puts the board&apos;s code on the clipboard</translation>
    </message>
    <message>
        <source>貼り付けたコードの盤を開きます</source>
        <translation>Opens the board of a pasted code</translation>
    </message>
    <message>
        <source>描いたマスをすべて消します</source>
        <translation>Clears every cell drawn</translation>
    </message>
    <message>
        <source>解を数えている進み具合</source>
        <translation>Counting progress</translation>
    </message>
    <message>
        <source>マスの数</source>
        <translation>Cells</translation>
    </message>
    <message>
        <source>解の数</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>お知らせ</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>盤の保存</source>
        <translation>Save Board</translation>
    </message>
    <message>
        <source>盤の名前：</source>
        <translation>Board name:</translation>
    </message>
    <message>
        <source>コードから開く</source>
        <translation>Open a Code</translation>
    </message>
    <message>
        <source>盤のコード（英字と数字）：</source>
        <translation>Board code (letters and digits):</translation>
    </message>
</context>
<context>
    <name>vuxa::qt::LibraryWindow</name>
    <message>
        <source>盤の一覧</source>
        <translation>Board Library</translation>
    </message>
    <message>
        <source>名作の盤</source>
        <translation>Classic boards</translation>
    </message>
    <message>
        <source>自分の盤</source>
        <translation>Your boards</translation>
    </message>
    <message>
        <source>自分の盤（まだありません：「盤を作る…」で描いて保存できます）</source>
        <translation>Your boards (none yet: draw one with “Draw a Board…” and save it)</translation>
    </message>
    <message>
        <source>盤</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>解</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>鏡像と回転を除く</source>
        <translation>Distinct</translation>
    </message>
    <message>
        <source>最高記録</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>数えています</source>
        <translation>counting</translation>
    </message>
    <message>
        <source>%1 通り</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>記録なし</source>
        <translation>no time yet</translation>
    </message>
    <message>
        <source>遊ぶ</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>名前を変える…</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <source>削除…</source>
        <translation>Delete…</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>選んだ盤でゲームを始めます</source>
        <translation>Starts a game on the chosen board</translation>
    </message>
    <message>
        <source>選んだ自分の盤の名前を変えます</source>
        <translation>Renames the chosen board of yours</translation>
    </message>
    <message>
        <source>選んだ自分の盤を一覧から消します</source>
        <translation>Removes the chosen board of yours from the list</translation>
    </message>
    <message>
        <source>盤の一覧を閉じます</source>
        <translation>Closes the board library</translation>
    </message>
    <message>
        <source>名前を変える</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>新しい名前：</source>
        <translation>New name:</translation>
    </message>
    <message>
        <source>盤の削除</source>
        <translation>Delete Board</translation>
    </message>
    <message>
        <source>「%1」を自分の盤から削除しますか？</source>
        <translation>Delete “%1” from your boards?</translation>
    </message>
    <message>
        <source>「%1」には解がないので遊べません</source>
        <translation>“%1” has no solutions, so it can&apos;t be played.</translation>
    </message>
    <message>
        <source>%1（%2×%3）</source>
        <translation>%1 (%2 × %3)</translation>
    </message>
    <message>
        <source>お知らせ</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>%1分%2秒</source>
        <translation>%1 min %2 s</translation>
    </message>
</context>
</TS>
