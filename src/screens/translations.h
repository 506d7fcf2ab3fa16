#pragma once
// The translation of the chosen language, installed into the application. Russian is the
// source language and needs none; every other language is translations/vlr16_<code>.ts,
// compiled at build time and embedded under :/i18n. Beside it, Qt's own translation of its
// dialogs named by the language's row (file, print and page setup dialogs), where Qt has one.
#include <QString>
#include <QTranslator>
#include <memory>

namespace vlr16 {

class Translations {
public:
    Translations() = default;
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Installs the language's translation (none for the source language) and Qt's own one,
    // names the application in the language (the windows' titles), and has every window
    // retranslate itself before this returns.
    void use(const QString& code);

    // Whether a translation was ever installed or removed, so that every window built before
    // has had a LanguageChange.
    bool changed() const { return changed_; }

    // The program's translation of a language (none for the source language).
    static std::unique_ptr<QTranslator> load(const QString& code);

private:
    void remove();
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<QTranslator> qtTranslator_;
    bool changed_ = false;
};

} // namespace vlr16
