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
        <source>Pick Background Colour from Screen</source>
        <translation>画面から背景色を取得</translation>
    </message>
    <message>
        <source>Pick Text Colour from Screen</source>
        <translation>画面から文字色を取得</translation>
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
