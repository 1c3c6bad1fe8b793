// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "app/FontPreload.h"
#include "window/DesignFont.h"

#include <clocale>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <string>
#include <system_error>

namespace tintaro {
namespace {

// Qt's platform plugins take the launcher's start-up token out of the environment while the
// application object is built, and meanwhile fontconfig reads the environment on the thread (HOME,
// XDG_CONFIG_HOME, FONTCONFIG_FILE...). Taking a variable out moves every later one down a place,
// so a reader at that moment could miss one; put last, the token is the only one that moves.
void MoveStartupTokensLast() {
    for (const char *name : {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"}) {
        if (const char *value = std::getenv(name)) {
            const std::string kept(value);
            ::unsetenv(name);
            ::setenv(name, kept.c_str(), 1);
        }
    }
}

} // namespace

FontPreload::FontPreload() {
    // Qt sets the locale from the environment while it builds the application object, and
    // fontconfig reads the numbers in its configuration by the locale's decimal point. Set here,
    // before the thread, the locale stays what fontconfig found: Qt sets the same one again.
    std::setlocale(LC_ALL, "");
    MoveStartupTokensLast();
    try {
        thread_ = std::thread([] {
            // FcInit loads the configuration once for the process, and an FcInit that comes
            // second only finds it loaded, so Qt's own call needs nothing from here but the wait.
            FcInit();
            // The window's face is looked up once in fontconfig's list of every font, which needs
            // nothing from Qt.
            DesignFamily();
        });
    } catch (const std::system_error &) {
        // No thread to be had: Qt sets fontconfig up itself, as it always did.
    }
}

FontPreload::~FontPreload() {
    finish();
}

void FontPreload::finish() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

} // namespace tintaro
