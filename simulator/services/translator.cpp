/*
 * Looks up texts in the language held by the unit's state.
 */
#include "platform/translator.h"

#include "simulator/services/service.h"
#include "simulator/texts/translations.h"

QString Translator::translate(int id) { return sim::translation(id, getLanguage()); }

int Translator::getLanguage() { return sim::state().language; }

void Translator::setLanguage(int language)
{
    RECORD_CALL(language);
    // Stored before the signal, so that slots translate into the new language.
    sim::state().language = language;
    emit sim::unit().languageChanged();
}

void Translator::setCodecPage() { RECORD_CALL(); }
