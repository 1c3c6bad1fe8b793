<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ContrastSummary</name>
    <message>
        <source>APCA Lc %1: suits body text</source>
        <translation>APCA Lc %1: 本文に向く</translation>
    </message>
    <message>
        <source>APCA Lc %1: suits larger content text</source>
        <translation>APCA Lc %1: 大きめの本文に向く</translation>
    </message>
    <message>
        <source>APCA Lc %1: suits headlines</source>
        <translation>APCA Lc %1: 見出しに向く</translation>
    </message>
    <message>
        <source>APCA Lc %1: suits other non-body text</source>
        <translation>APCA Lc %1: 本文以外の文字に向く</translation>
    </message>
    <message>
        <source>APCA Lc %1: too low for text</source>
        <translation>APCA Lc %1: 文字には低すぎる</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>Colour vision: %1</source>
        <translation>色覚の見え方: %1</translation>
    </message>
    <message>
        <source>Contrast in this view: %1</source>
        <translation>この見え方でのコントラスト比 %1</translation>
    </message>
    <message>
        <source>No text colour reaches AA normal text here and in this view</source>
        <translation>通常の見え方とこの見え方の両方で AA 通常サイズの文字に合格する文字色はありません</translation>
    </message>
    <message>
        <source>No background colour reaches AA normal text here and in this view</source>
        <translation>通常の見え方とこの見え方の両方で AA 通常サイズの文字に合格する背景色はありません</translation>
    </message>
    <message>
        <source>Nearest readable text colour: #%1 (ΔE_OK %2)</source>
        <translation>最も近い読みやすい文字色: #%1（ΔE_OK %2）</translation>
    </message>
    <message>
        <source>Nearest readable background colour: #%1 (ΔE_OK %2)</source>
        <translation>最も近い読みやすい背景色: #%1（ΔE_OK %2）</translation>
    </message>
    <message>
        <source>Contrast %1
AA normal text: %2
AA large text: %3
AAA normal text: %4
AAA large text: %5
Non-text contrast: %6</source>
        <translation>コントラスト比 %1
AA 通常サイズの文字: %2
AA 大きな文字: %3
AAA 通常サイズの文字: %4
AAA 大きな文字: %5
文字以外のコントラスト: %6</translation>
    </message>
    <message>
        <source>Nearest readable colours: being worked out</source>
        <translation>最も近い読みやすい色: 計算中</translation>
    </message>
</context>
<context>
    <name>tintaro::ColorCheck</name>
    <message>
        <source>AA normal text</source>
        <translation>AA 通常サイズの文字</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA 大きな文字</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA 通常サイズの文字</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA 大きな文字</translation>
    </message>
    <message>
        <source>non-text contrast</source>
        <translation>文字以外のコントラスト</translation>
    </message>
    <message>
        <source>%1, also in %2</source>
        <translation>%1（%2 でも）</translation>
    </message>
    <message>
        <source>%1, same hue</source>
        <translation>%1、同じ色相</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>%1 on %2
Contrast %3
AA normal text: %4
AA large text: %5
AAA normal text: %6
AAA large text: %7
Non-text contrast: %8
</source>
        <translation>%2 の上の %1
コントラスト比 %3
AA 通常サイズの文字: %4
AA 大きな文字: %5
AAA 通常サイズの文字: %6
AAA 大きな文字: %7
文字以外のコントラスト: %8
</translation>
    </message>
    <message>
        <source>APCA Lc %1
</source>
        <translation>APCA Lc %1
</translation>
    </message>
    <message>
        <source>%1: %2
</source>
        <translation>%1: %2
</translation>
    </message>
    <message>
        <source>Goal %1: %2
</source>
        <translation>目標 %1: %2
</translation>
    </message>
    <message>
        <source>reached</source>
        <translation>達成</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>未達</translation>
    </message>
    <message>
        <source>Nearest text colour: %1 (ΔE_OK %2)</source>
        <translation>最も近い読みやすい文字色: %1（ΔE_OK %2）</translation>
    </message>
    <message>
        <source>No text colour reaches the goal</source>
        <translation>目標に届く文字色はありません</translation>
    </message>
    <message>
        <source>Nearest background colour: %1 (ΔE_OK %2)</source>
        <translation>最も近い読みやすい背景色: %1（ΔE_OK %2）</translation>
    </message>
    <message>
        <source>No background colour reaches the goal</source>
        <translation>目標に届く背景色はありません</translation>
    </message>
    <message>
        <source>%1: cannot read &quot;%2&quot; as TEXT on BACKGROUND, each one opaque colour</source>
        <translation>%1: 「%2」を TEXT on BACKGROUND（それぞれ不透明な色一つ）として読めません</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>%1: longer than %2 bytes, no pair of colours</source>
        <translation>%1: %2 バイトを超えていて、色の組ではありません</translation>
    </message>
    <message>
        <source>Checks pairs of colours instead of opening the window: each argument, or else each line of standard input, is &quot;TEXT on BACKGROUND&quot; in any form a pasted colour takes. Prints the ratio, the verdicts, APCA Lc, the ratio in each colour-vision view and the nearest readable text and background colours. Exits with 0 when every pair reaches the level, 1 when some do not, 2 when some line cannot be read.</source>
        <translation>ウィンドウを開かずに色の組を調べます。引数の一つ一つ、引数がなければ標準入力の各行が「TEXT on BACKGROUND」（貼り付けで読める形の色）です。コントラスト比、判定、APCA Lc、色覚の見え方ごとのコントラスト比、最も近い読みやすい文字色と背景色を出力します。終了ステータスは、すべての組がレベルに届けば 0、届かない組があれば 1、読めない行があれば 2 です。</translation>
    </message>
    <message>
        <source>With --check: one JSON object a line.</source>
        <translation>--check と共に: 1 行に JSON オブジェクト一つ。</translation>
    </message>
    <message>
        <source>With --check: the level the suggestions and the exit status aim at: aa (the default), aa-large, aaa, aaa-large or non-text.</source>
        <translation>--check と共に: 提案と終了ステータスが目指すレベル。aa（既定）、aa-large、aaa、aaa-large、non-text のいずれか。</translation>
    </message>
    <message>
        <source>With --check: the pair has to reach the level in this colour-vision view too (protanopia, deuteranopia, tritanopia, achromatopsia, or all of them), for the suggestions and the exit status; may be given more than once.</source>
        <translation>--check と共に: 提案と終了ステータスについて、この色覚の見え方（protanopia、deuteranopia、tritanopia、achromatopsia、またはそのすべての all）でもレベルに届くことを求めます。複数回指定できます。</translation>
    </message>
    <message>
        <source>With --check: suggest only colours within 1 degree of the original&apos;s OKLCH hue (greys for a grey).</source>
        <translation>--check と共に: 元の色の OKLCH 色相から 1 度以内の色だけを提案します（灰色には灰色）。</translation>
    </message>
    <message>
        <source>With --check: the verdicts alone, at once.</source>
        <translation>--check と共に: 判定だけをすぐに出します。</translation>
    </message>
    <message>
        <source>unknown level &apos;%1&apos;: use aa, aa-large, aaa, aaa-large or non-text.</source>
        <translation>不明なレベル「%1」: aa、aa-large、aaa、aaa-large、non-text のいずれかを指定してください。</translation>
    </message>
    <message>
        <source>unknown view &apos;%1&apos;: use protanopia, deuteranopia, tritanopia, achromatopsia, normal or all.</source>
        <translation>不明な見え方「%1」: protanopia、deuteranopia、tritanopia、achromatopsia、normal、all のいずれかを指定してください。</translation>
    </message>
    <message>
        <source>argument %1</source>
        <translation>引数 %1</translation>
    </message>
</context>
<context>
    <name>tintaro::ColorVisionViews</name>
    <message>
        <source>Protanopia</source>
        <translation>1型2色覚</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>2型2色覚</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>3型2色覚</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>1色覚</translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation>一般色覚</translation>
    </message>
    <message>
        <source>Colour &amp;vision</source>
        <translation>色覚の見え方(&amp;V)</translation>
    </message>
    <message>
        <source>Ne&amp;xt view</source>
        <translation>次の見え方(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Protanopia</source>
        <translation>1型2色覚(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Deuteranopia</source>
        <translation>2型2色覚(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Tritanopia</source>
        <translation>3型2色覚(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Achromatopsia</source>
        <translation>1色覚(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Normal vision</source>
        <translation>一般色覚(&amp;N)</translation>
    </message>
</context>
<context>
    <name>tintaro::CommandLine</name>
    <message>
        <source>Chooses a web page&apos;s background and text colours and writes the HTML body tag that sets them.
The text panel shows text.txt from beside the program, or else from %1.
Qt&apos;s own options also work, among them %2.</source>
        <translation>Webページの背景色と文字色を選び、それを設定するHTMLのBODYタグを書き出します。
テキスト欄には、プログラムと同じフォルダーの text.txt、なければ %1 の text.txt を表示します。
Qt 自身のオプション（%2 など）も使えます。</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options it takes.</source>
        <translation>使えるオプションは &apos;%1 --help&apos; で確かめてください。</translation>
    </message>
    <message>
        <source>no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>ウィンドウを開くディスプレイがありません: DISPLAY も WAYLAND_DISPLAY も設定されていません。</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: the program takes no file names; it shows text.txt from beside itself or from %2.</source>
        <translation>予期しない引数 &apos;%1&apos;: このプログラムはファイル名を受け付けません。text.txt はプログラムと同じフォルダーか %2 から表示します。</translation>
    </message>
    <message>
        <source>cannot open the display %1: no display server answers there, or it does not let this user in.</source>
        <translation>ディスプレイ %1 を開けません。そこで応答するディスプレイサーバーがないか、このユーザーの接続を許可していません。</translation>
    </message>
    <message>
        <source>Factors from %1 to %2 are taken.</source>
        <translation>使える倍率は %1 から %2 までです。</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is ignored, as it would leave no window to see; the window opens at the desktop&apos;s scale.</source>
        <translation>QT_SCALE_FACTOR=%1 では見えるウィンドウにならないため無視し、デスクトップの倍率で開きます。</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 is ignored, as it is not a number; the window opens at the desktop&apos;s scale.</source>
        <translation>QT_SCALE_FACTOR=%1 は数値ではないため無視し、デスクトップの倍率で開きます。</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; works only with --check.</source>
        <translation>オプション「%1」は --check と共にだけ使えます。</translation>
    </message>
</context>
<context>
    <name>tintaro::Form1</name>
    <message>
        <source>Tintaro — %1</source>
        <translation>Tintaro — %1</translation>
    </message>
    <message>
        <source>This account has no home folder for text.txt: put it beside the program, or set %1 to a folder of your own.</source>
        <translation>このアカウントには text.txt を置くホームフォルダーがありません。プログラムと同じフォルダーに置くか、%1 に自分のフォルダーを設定してください。</translation>
    </message>
    <message>
        <source>text.txt can be created in this folder: %1</source>
        <translation>text.txtは次のフォルダーに作成できます: %1</translation>
    </message>
</context>
<context>
    <name>tintaro::PreviewActions</name>
    <message>
        <source>The clipboard&apos;s colour is not opaque</source>
        <translation>クリップボードの色は不透明ではありません</translation>
    </message>
    <message>
        <source>The clipboard holds several colours without saying which is the background and which the text</source>
        <translation>クリップボードに複数の色がありますが、どれが背景色でどれが文字色かわかりません</translation>
    </message>
    <message>
        <source>The clipboard holds no colour</source>
        <translation>クリップボードに色がありません</translation>
    </message>
    <message>
        <source>Pick &amp;Background Colour from Screen</source>
        <translation>画面から背景色を取得(&amp;B)</translation>
    </message>
    <message>
        <source>Pick &amp;Text Colour from Screen</source>
        <translation>画面から文字色を取得(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Paste Colours</source>
        <translation>色を貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Swap Background and Text</source>
        <translation>背景色と文字色を入れ替え(&amp;S)</translation>
    </message>
    <message>
        <source>Use &amp;Nearest Readable Text Colour</source>
        <translation>最も近い読みやすい文字色にする(&amp;N)</translation>
    </message>
    <message>
        <source>Copy Sample as &amp;HTML</source>
        <translation>見本を HTML としてコピー(&amp;H)</translation>
    </message>
    <message>
        <source>Copy &amp;as CSS</source>
        <translation>CSS としてコピー(&amp;A)</translation>
    </message>
    <message>
        <source>Use Nearest Readable Bac&amp;kground Colour</source>
        <translation>最も近い読みやすい背景色にする(&amp;K)</translation>
    </message>
    <message>
        <source>The clipboard&apos;s colour is written in a way Tintaro does not read, such as color-mix() or var()</source>
        <translation>クリップボードの色は、Tintaro が読めない書き方です（color-mix() や var() など）</translation>
    </message>
</context>
<context>
    <name>tintaro::ScreenColorPicker</name>
    <message>
        <source>The desktop offers no colour picker</source>
        <translation>デスクトップにカラーピッカーがありません</translation>
    </message>
</context>
</TS>
