// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "window/DesignFont.h"

#include <QTest>

using tintaro::ChooseDesignFace;
using tintaro::DesignFace;

// Which face the window is drawn in, from a listing of the installed fonts by all their names.
class tst_DesignFont : public QObject {
    Q_OBJECT

private slots:
    void choosesTheBestInstalledFace_data();
    void choosesTheBestInstalledFace();
};

using Listing = QList<QStringList>;
Q_DECLARE_METATYPE(Listing)

void tst_DesignFont::choosesTheBestInstalledFace_data() {
    QTest::addColumn<Listing>("installed");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("isDesignFace");

    const QString msPGothic = QStringLiteral("ＭＳ Ｐゴシック");
    QTest::newRow("nothing Japanese: the design name, for the font system to substitute")
        << Listing{{QStringLiteral("DejaVu Sans")}} << msPGothic << false;
    QTest::newRow("the design face by its English name")
        << Listing{{QStringLiteral("IPAPGothic")}, {QStringLiteral("MS PGothic")}}
        << QStringLiteral("MS PGothic") << true;
    // Under Japanese the font system lists the face by its Japanese name first; it is asked for
    // under that name, the one Qt knows it by.
    QTest::newRow("a substitute found by its second name, named as listed")
        << Listing{{QStringLiteral("IPA Pゴシック"), QStringLiteral("IPAPGothic")}}
        << QStringLiteral("IPA Pゴシック") << false;
    QTest::newRow("the better substitute wins whatever the listing's order")
        << Listing{{QStringLiteral("IPAexGothic")}, {QStringLiteral("VL PGothic")}}
        << QStringLiteral("VL PGothic") << false;
    QTest::newRow("names compare without case or blanks")
        << Listing{{QStringLiteral("ipa p gothic")}} << QStringLiteral("ipa p gothic") << false;
    QTest::newRow("a fixed-pitch Gothic is no substitute")
        << Listing{{QStringLiteral("IPAGothic")}} << msPGothic << false;
}

void tst_DesignFont::choosesTheBestInstalledFace() {
    QFETCH(Listing, installed);
    QFETCH(QString, family);
    QFETCH(bool, isDesignFace);
    const DesignFace face = ChooseDesignFace(installed);
    QCOMPARE(face.family, family);
    QCOMPARE(face.isDesignFace, isDesignFace);
}

QTEST_GUILESS_MAIN(tst_DesignFont)
#include "tst_designfont.moc"
