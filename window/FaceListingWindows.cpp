// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "window/FaceListing.h"

#include <QFontDatabase>
#include <QSet>
#include <dwrite.h>
#include <windows.h>

namespace tintaro {

namespace {

// Releases a COM object at the end of its scope.
template <typename Interface> class ComPointer {
public:
    ComPointer() = default;
    ~ComPointer() {
        if (object_) {
            object_->Release();
        }
    }
    ComPointer(const ComPointer &) = delete;
    ComPointer &operator=(const ComPointer &) = delete;

    Interface *operator->() const { return object_; }
    Interface *get() const { return object_; }
    Interface **out() { return &object_; }

private:
    Interface *object_ = nullptr;
};

// Every name of one family, in each language its font carries.
QStringList FamilyNames(IDWriteFontFamily *family) {
    ComPointer<IDWriteLocalizedStrings> strings;
    if (FAILED(family->GetFamilyNames(strings.out()))) {
        return {};
    }
    QStringList names;
    for (UINT32 i = 0; i < strings->GetCount(); ++i) {
        UINT32 length = 0;
        if (FAILED(strings->GetStringLength(i, &length))) {
            continue;
        }
        std::wstring name(length + 1, L'\0');
        if (SUCCEEDED(strings->GetString(i, name.data(), length + 1))) {
            name.resize(length);
            const QString family = QString::fromStdWString(name);
            if (!names.contains(family)) {
                names.append(family);
            }
        }
    }
    return names;
}

} // namespace

// Qt's Windows database lists a face under the name GDI gives it in the system's language ("ＭＳ Ｐ
// ゴシック" on a Japanese system, "MS PGothic" elsewhere) and keeps the other as an alias that its
// listing does not show. DirectWrite lists all of a family's names, as fontconfig does on Linux;
// each family's list is led by the name Qt lists, so that the face is asked for by that name.
QList<QStringList> InstalledFaceNames() {
    const QStringList qtFamilies = QFontDatabase::families();
    const QSet<QString> listedByQt(qtFamilies.cbegin(), qtFamilies.cend());
    QList<QStringList> faces;
    ComPointer<IDWriteFactory> factory;
    ComPointer<IDWriteFontCollection> collection;
    if (SUCCEEDED(DWriteCreateFactory(DWRITE_FACTORY_TYPE_SHARED, __uuidof(IDWriteFactory),
                                      reinterpret_cast<IUnknown **>(factory.out()))) &&
        SUCCEEDED(factory->GetSystemFontCollection(collection.out(), FALSE))) {
        for (UINT32 i = 0; i < collection->GetFontFamilyCount(); ++i) {
            ComPointer<IDWriteFontFamily> family;
            if (FAILED(collection->GetFontFamily(i, family.out()))) {
                continue;
            }
            QStringList names = FamilyNames(family.get());
            for (qsizetype k = 1; k < names.size(); ++k) {
                if (listedByQt.contains(names.at(k))) {
                    names.move(k, 0);
                    break;
                }
            }
            if (!names.isEmpty()) {
                faces.append(names);
            }
        }
    }
    // Without DirectWrite, Qt's own listing: each face by the one name it gives.
    if (faces.isEmpty()) {
        for (const QString &family : qtFamilies) {
            faces.append({family});
        }
    }
    return faces;
}

} // namespace tintaro
