#include "screens/startup.h"

#include "core/datafolder.h"
#include "core/provisioning.h"
#include "widgets/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QStringList>
#include <QWidget>

#include <emscripten.h>
#include <sys/stat.h>

// Start-up in a browser. The program lives in the tab's memory (Emscripten's in-memory file
// system): the data folder is made anew at every start, provisioned as on a desktop, with the
// page's folder on the web server as the site folder and the data built into the program as
// the installed data.

namespace {

// Fetches each named file from the page's folder into the folder, at most its limit and one
// byte more (so that a larger file is still refused by its size, as on a desktop, without the
// whole of it being loaded). A file the server does not give (missing, refused, a network
// error) is left out. The browser checks with the server every time, so that a file the
// teacher replaced is taken at the next start.
// clang-format off
EM_ASYNC_JS(void, fetchSiteFiles, (const char* namesAndLimits, const char* folder), {
    const target = UTF8ToString(folder);
    for (const line of UTF8ToString(namesAndLimits).split('\n')) {
        const [name, limitText] = line.split('\t');
        if (!name)
            continue;
        const most = Number(limitText) + 1;
        try {
            const response = await fetch(encodeURIComponent(name), {cache : 'no-cache'});
            if (!response.ok || !response.body)
                continue;
            const reader = response.body.getReader();
            const chunks = [];
            let size = 0;
            while (size < most) {
                const {done, value} = await reader.read();
                if (done)
                    break;
                const part = value.subarray(0, most - size);
                chunks.push(part);
                size += part.length;
            }
            reader.cancel().catch(() => {});
            const bytes = new Uint8Array(size);
            let at = 0;
            for (const part of chunks) {
                bytes.set(part, at);
                at += part.length;
            }
            FS.writeFile(target + '/' + name, bytes);
        } catch (e) {
            // Left out, as a missing file.
        }
    }
});
// clang-format on

// Qt for WebAssembly shows every window full-screen (its ShowIsFullScreen hint); the program's
// windows keep the size and place they have on a desktop, centred in the page.
class WindowsKeepTheirSize final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isWindow() && window->windowState().testFlag(Qt::WindowFullScreen))
                window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
        }
        return QObject::eventFilter(watched, event);
    }
};

// Tells the page, once, that the program has drawn its first window, so that the page takes
// its loading bar away (packaging/web/index.html: vlr16ScreenShown).
// clang-format off
EM_JS(void, tellPageScreenShown, (), {
    if (typeof window.vlr16ScreenShown === 'function')
        window.vlr16ScreenShown();
});
// clang-format on

class FirstPaintSignal final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->isVisible()) {
            qApp->removeEventFilter(this);
            deleteLater();
            tellPageScreenShown();
        }
        return QObject::eventFilter(watched, event);
    }
};

const QString kSiteFolder = QStringLiteral("/site");
const QString kInstalledFolder = QStringLiteral("/installed");
const QString kDataFolder = QStringLiteral("/lab");

} // namespace

namespace vlr16 {

void configurePlatform() {
    // Emscripten's file system starts with the mask 0777, which takes every permission from a
    // new file and would leave each file the program writes unreadable: the usual mask instead.
    ::umask(022);
    qApp->installEventFilter(new WindowsKeepTheirSize(qApp));
    qApp->installEventFilter(new FirstPaintSignal(qApp));
    QDirIterator fonts(QStringLiteral(":/carried-fonts"), {QStringLiteral("*.ttf")});
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
    // The desktop's font for what the program does not set a font for (message boxes, the
    // preview's toolbar), where Qt for WebAssembly would take Bitstream Vera Sans.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    // Qt's translations, where Translations looks for them.
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QDir().mkpath(translations);
    QDirIterator carried(QStringLiteral(":/qt-translations"));
    while (carried.hasNext()) {
        const QString resource = carried.next();
        QFile::copy(resource, translations + u'/' + carried.fileName());
    }
}

void prepareDataFolder() {
    setDataFolder(kDataFolder);
    guarded([] {
        QDir().mkpath(kSiteFolder);
        QDir().mkpath(kInstalledFolder);
        const DataFileLimits limits = dataFileLimits();
        QStringList namesAndLimits;
        for (auto limit = limits.begin(); limit != limits.end(); ++limit)
            namesAndLimits << limit.key() + u'\t' + QString::number(limit.value());
        fetchSiteFiles(namesAndLimits.join(u'\n').toUtf8().constData(),
                       kSiteFolder.toUtf8().constData());
        // The installed data, built in as resources, as plain files for provisioning.
        QDirIterator installed(QStringLiteral(":/data"));
        while (installed.hasNext()) {
            const QString resource = installed.next();
            QFile::copy(resource, kInstalledFolder + u'/' + installed.fileName());
        }
        provisionDataFolder(kSiteFolder, kInstalledFolder, kDataFolder, limits);
    });
}

bool startAsOnlyCopy(QLockFile&) {
    return true;
}

} // namespace vlr16
