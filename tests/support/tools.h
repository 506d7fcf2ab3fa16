#pragma once

// Command-line tools of the machine the tests run on (poppler's, to read PDFs back).
//
// Under Wine (the Windows build's tests, run on the Linux build machine) the tools are the
// build machine's Unix programs. Wine starts a Unix program but gives it none of a Windows
// process's pipes and does not wait for it, so it runs through /bin/sh with its output and its
// exit status in files that are waited for, and its absolute paths are given as Unix paths.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace vlr16::testing {

namespace wine {
#ifdef Q_OS_WIN
using UnixFileName = char*(__cdecl*)(const wchar_t*);

// Wine's own conversion of a Windows path, or null outside Wine.
inline UnixFileName unixFileName() {
    static const UnixFileName convert = []() -> UnixFileName {
        const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
        if (!ntdll || !GetProcAddress(ntdll, "wine_get_version"))
            return nullptr;
        return reinterpret_cast<UnixFileName>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    }();
    return convert;
}

inline QString unixPath(const QString& path) {
    const QString native = QDir::toNativeSeparators(path);
    char* name = unixFileName()(reinterpret_cast<const wchar_t*>(native.utf16()));
    if (!name)
        return path;
    const QString unix = QString::fromUtf8(name);
    HeapFree(GetProcessHeap(), 0, name);
    return unix;
}
#endif

inline bool running() {
#ifdef Q_OS_WIN
    return unixFileName() != nullptr;
#else
    return false;
#endif
}

// What a tool gave: whether it ran and ended with status 0, its standard output and its errors.
struct ToolRun {
    bool ok = false;
    QString output;
    QString errors;
};

// The build machine's program run through /bin/sh, as above.
inline ToolRun runUnixTool(const QString& program, const QStringList& arguments) {
#ifdef Q_OS_WIN
    QTemporaryDir dir;
    if (!dir.isValid())
        return {};
    QStringList shell{
        QStringLiteral("-c"),
        QStringLiteral("\"$@\" >\"$0/out\" 2>\"$0/err\"; echo $? >\"$0/status.part\"; "
                       "mv \"$0/status.part\" \"$0/status\""),
        unixPath(dir.path()), program};
    for (const QString& a : arguments)
        shell << (QDir::isAbsolutePath(a) ? unixPath(a) : a);
    QProcess process;
    process.start(QStringLiteral("/bin/sh"), shell);
    process.waitForFinished(60000);
    const QString status = dir.filePath(QStringLiteral("status"));
    if (!QTest::qWaitFor([&] { return QFile::exists(status); }, 60000))
        return {};
    const auto read = [&](const QString& name) {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    return {read(QStringLiteral("status")).trimmed() == QLatin1String("0"),
            read(QStringLiteral("out")), read(QStringLiteral("err"))};
#else
    Q_UNUSED(program);
    Q_UNUSED(arguments);
    return {};
#endif
}
} // namespace wine

// The tool run on this machine, or under Wine on the build machine.
inline wine::ToolRun runToolFully(const QString& program, const QStringList& arguments) {
    if (wine::running())
        return wine::runUnixTool(program, arguments);
    QProcess process;
    process.start(program, arguments);
    const bool ended = process.waitForFinished(60000);
    return {ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The tool's standard output, or "<program failed>" when it cannot be run or fails.
inline QString runTool(const QString& program, const QStringList& arguments) {
    const wine::ToolRun run = runToolFully(program, arguments);
    return run.ok ? run.output : QStringLiteral("<%1 failed>").arg(program);
}

// What the tool wrote to its errors, after "<program failed> " when it cannot be run or fails.
inline QString toolErrors(const QString& program, const QStringList& arguments) {
    const wine::ToolRun run = runToolFully(program, arguments);
    return run.ok ? run.errors : QStringLiteral("<%1 failed> ").arg(program) + run.errors;
}

inline bool haveTools(const QStringList& programs) {
    if (wine::running())
        return !runTool(QStringLiteral("which"), programs).startsWith(u'<');
    for (const QString& p : programs)
        if (QStandardPaths::findExecutable(p).isEmpty())
            return false;
    return true;
}

} // namespace vlr16::testing
