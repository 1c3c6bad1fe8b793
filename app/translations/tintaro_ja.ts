<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>tintaro::ColorVisionViews</name>
    <message>
        <source>Colour vision</source>
        <translation>色覚の見え方</translation>
    </message>
    <message>
        <source>Next view</source>
        <translation>次の見え方</translation>
    </message>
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
</context>
<context>
    <name>tintaro::CommandLine</name>
    <message>
        <source>Chooses a web page&apos;s background and text colours and writes the HTML body tag that sets them.
The text panel shows text.txt from beside the program, or else from $XDG_CONFIG_HOME/tintaro (~/.config/tintaro).
Qt&apos;s own options also work, among them -style NAME, -platform NAME and -display DISPLAY.</source>
        <translation>Webページの背景色と文字色を選び、それを設定するHTMLのBODYタグを書き出します。
テキスト欄には、プログラムと同じフォルダーの text.txt、なければ $XDG_CONFIG_HOME/tintaro (~/.config/tintaro) の text.txt を表示します。
Qt 自身のオプション（-style NAME、-platform NAME、-display DISPLAY など）も使えます。</translation>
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
        <source>QT_SCALE_FACTOR=%1 is ignored, as it would leave no window to see; the window opens at the desktop&apos;s scale. Factors from %2 to %3 are taken.</source>
        <translation>QT_SCALE_FACTOR=%1 では見えるウィンドウにならないため無視し、デスクトップの倍率で開きます。使える倍率は %2 から %3 までです。</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: the program takes no file names; it shows text.txt from beside itself or from ~/.config/tintaro.</source>
        <translation>予期しない引数 &apos;%1&apos;: このプログラムはファイル名を受け付けません。text.txt はプログラムと同じフォルダーか ~/.config/tintaro から表示します。</translation>
    </message>
</context>
<context>
    <name>tintaro::Form1</name>
    <message>
        <source>Copy as CSS</source>
        <translation>CSS としてコピー</translation>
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
        <source>Nearest text colour for AA normal text: #%1 (darker)</source>
        <translation>AA 通常サイズの文字に合格する最も近い文字色: #%1（暗く）</translation>
    </message>
    <message>
        <source>Nearest text colour for AA normal text: #%1 (lighter)</source>
        <translation>AA 通常サイズの文字に合格する最も近い文字色: #%1（明るく）</translation>
    </message>
    <message>
        <source>Contrast %1
AA normal text: %2
AA large text: %3
AAA normal text: %4
AAA large text: %5</source>
        <translation>コントラスト比 %1
AA 通常サイズの文字: %2
AA 大きな文字: %3
AAA 通常サイズの文字: %4
AAA 大きな文字: %5</translation>
    </message>
    <message>
        <source>Tintaro — %1</source>
        <translation>Tintaro — %1</translation>
    </message>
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
        <source>Colour vision: %1</source>
        <translation>色覚の見え方: %1</translation>
    </message>
    <message>
        <source>Contrast in this view: %1</source>
        <translation>この見え方でのコントラスト比 %1</translation>
    </message>
    <message>
        <source>Paste Colours</source>
        <translation>色を貼り付け</translation>
    </message>
    <message>
        <source>Swap Background and Text</source>
        <translation>背景色と文字色を入れ替え</translation>
    </message>
    <message>
        <source>Use Nearest Readable Text Colour</source>
        <translation>最も近い読みやすい文字色にする</translation>
    </message>
    <message>
        <source>Copy Sample as HTML</source>
        <translation>見本を HTML としてコピー</translation>
    </message>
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
        <source>This account has no home folder for text.txt: put it beside the program, or set XDG_CONFIG_HOME to a folder of your own.</source>
        <translation>このアカウントには text.txt を置くホームフォルダーがありません。プログラムと同じフォルダーに置くか、XDG_CONFIG_HOME に自分のフォルダーを設定してください。</translation>
    </message>
    <message>
        <source>text.txt can be created in this folder: %1</source>
        <translation>text.txtは次のフォルダーに作成できます: %1</translation>
    </message>
    <message>
        <source>Pick Background Colour from Screen</source>
        <translation>画面から背景色を取得</translation>
    </message>
    <message>
        <source>Pick Text Colour from Screen</source>
        <translation>画面から文字色を取得</translation>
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
