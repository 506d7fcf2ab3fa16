#pragma once
// The translation of the chosen language, installed into the application. Russian is the
// source language and needs none; every other language is translations/vlr16_<code>.ts,
// compiled at build time and embedded under :/i18n.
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

    // Installs the language's translation (none for the source language) and has every
    // window retranslate itself before this returns.
    void use(const QString& code);

private:
    void remove();
    std::unique_ptr<QTranslator> translator_;
};

} // namespace vlr16
