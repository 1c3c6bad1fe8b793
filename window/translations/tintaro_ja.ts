<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
        <source>This account has no home folder for text.txt: put it beside the program, or set XDG_CONFIG_HOME to a folder of your own.</source>
        <translation>このアカウントには text.txt を置くホームフォルダーがありません。プログラムと同じフォルダーに置くか、XDG_CONFIG_HOME に自分のフォルダーを設定してください。</translation>
    </message>
    <message>
        <source>text.txt can be created in this folder: %1</source>
        <translation>text.txtは次のフォルダーに作成できます: %1</translation>
    </message>
</context>
</TS>
