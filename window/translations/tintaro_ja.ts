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
        <source>Contrast %1</source>
        <translation>コントラスト比 %1</translation>
    </message>
    <message>
        <source>AA normal text: %1</source>
        <translation>AA 通常サイズの文字: %1</translation>
    </message>
    <message>
        <source>AA large text: %1</source>
        <translation>AA 大きな文字: %1</translation>
    </message>
    <message>
        <source>AAA normal text: %1</source>
        <translation>AAA 通常サイズの文字: %1</translation>
    </message>
    <message>
        <source>AAA large text: %1</source>
        <translation>AAA 大きな文字: %1</translation>
    </message>
    <message>
        <source>Nearest text colour for AA normal text: #%1 (darker)</source>
        <translation>AA 通常サイズの文字に合格する最も近い文字色: #%1（暗く）</translation>
    </message>
    <message>
        <source>Nearest text colour for AA normal text: #%1 (lighter)</source>
        <translation>AA 通常サイズの文字に合格する最も近い文字色: #%1（明るく）</translation>
    </message>
</context>
</TS>
