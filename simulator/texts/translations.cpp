/*
 * Turns a numeric text id and a language id into the words that the screen shows. translation() is
 * the only entry point: it has lookUp() find the range that the id belongs to, gets back a Wording
 * with one string for each language, and converts the single string it needs to a QString. The two
 * wording() functions hold the translated texts, while zone and language names come from names.h
 * and are the same in every language. Nothing is stored between calls, so the order of calls does
 * not matter. The source must stay in UTF-8, since the strings are decoded as such.
 */
#include "simulator/texts/translations.h"

#include "platform/textids.h"
#include "simulator/texts/hosttexts.h"
#include "simulator/texts/names.h"

#include <array>

// The table is a switch without a default, so that an id without a text does not compile.
// Few labels wrap or shrink their text: after changing one, check that it still fits its page.

namespace sim {
namespace {

/// One text in every language, by language id. Leaving a language out does not compile.
struct Wording {
    // The constructor is what enforces completeness: without it, braces with seven strings would
    // still compile and leave a null pointer in the last place. It must not become explicit,
    // because the tables below return bare braces. The order of the parameters is the order of the
    // language ids, from 0 for English to 7 for Russian, and nothing but the reader notices two
    // strings that have been swapped.
    constexpr Wording(const char *english, const char *spanish, const char *french,
                      const char *german, const char *italian, const char *portuguese,
                      const char *dutch, const char *russian)
        : inLanguage{english, spanish, french, german, italian, portuguese, dutch, russian}
    {}

    // Indexed by language id. The pointers are not owned; in the tables they point to string
    // literals, so copying a Wording copies eight pointers and no text. A larger LanguageCount
    // needs a further constructor parameter as well, since the array would otherwise fill its
    // extra places with null pointers.
    std::array<const char *, LanguageCount> inLanguage;
};

// For abbreviations, product names, bare numbers and the names from names.h, which are not
// translated. The one pointer is repeated in each place, so the text must live at least until
// translation() has converted it.
constexpr Wording inAllLanguages(const char *text)
{
    // Has to list as many copies as there are languages, just like a translated entry. A new
    // language therefore needs one more copy here too.
    return {text, text, text, text, text, text, text, text};
}

// The language id that translation() falls back to. It must match the position of the English
// string in the constructor of Wording.
constexpr int English = 0;
// Gives an id without an entry a valid pointer in every place, so that translation() can index and
// convert the result like any other.
constexpr Wording NoText = inAllLanguages("");

// Looks up the ids that platform/textids.h declares. The result is returned by value and holds
// pointers only, so that building a whole row to use one string of it costs little.
Wording wording(Text id)
{
    // A default label here would silence the compiler's check for enumerators without a case. The
    // fallback for unknown values therefore stands after the switch.
    switch (id) {
    // Used on several pages
    case Text::Off:
        // Read each row by position: with language 3 this one gives "Aus", with language 7
        // "Выкл.". The rows are broken into lines for alignment only, so count the strings and not
        // the lines when changing one.
        return {"Off", "Inactivo", "Arrêt", "Aus", "Spento", "Inativo", "Uit", "Выкл."};
    case Text::On:
        return {"On", "Activo", "Marche", "Ein", "Acceso", "Ativo", "Aan", "Вкл."};
    case Text::Settings:
        return {"Settings",     "Ajustes",    "Réglages",     "Einstellungen",
                "Impostazioni", "Definições", "Instellingen", "Настройки"};
    // The end of each string is the joint between the two texts. English gives "General Settings"
    // and German "Allgemeine Einstellungen", where an adjective and a space are enough, while
    // French needs the dash to give "Général – Réglages". Trimming the trailing space would run
    // the words together.
    case Text::General:
        // Directly followed by Text::Settings.
        return {"General ",    "General – ", "Général – ", "Allgemeine ",
                "Generale – ", "Geral – ",   "Algemene ",  "Общие – "};
    // Not the same row as Text::WallpaperCancel: German has "Abbruch" here and "Abbrechen" there,
    // Dutch "Annuleer" and "Annuleren". The other six languages agree, so a change to one of those
    // probably belongs in both.
    case Text::Cancel:
        return {"Cancel",  "Cancelar", "Annuler",  "Abbruch",
                "Annulla", "Cancelar", "Annuleer", "Отмена"};
    case Text::Voice:
        return {"Voice", "Voz", "Voix", "Sprache", "Voce", "Voz", "Spraak", "Голос"};

    // General page
    case Text::SystemLanguage:
        return {"System Language",   "Idioma del sistema", "Langue du système", "Systemsprache",
                "Lingua di sistema", "Idioma do sistema",  "Systeemtaal",       "Язык системы"};
    case Text::SetDateTime:
        // The French text uses the typographic apostrophe ’, as do the other French and Italian
        // texts with an elision. A search for the plain ' of the keyboard does not find them.
        return {"Set Date/Time",           "Ajustar fecha y hora", "Régler la date et l’heure",
                "Datum und Uhrzeit",       "Imposta data e ora",   "Acertar data e hora",
                "Datum en tijd instellen", "Дата и время"};
    case Text::KeyBeep:
        return {"Key Beep",        "Sonido de teclas", "Bip des touches", "Tastenton",
                "Suono dei tasti", "Som das teclas",   "Toetstoon",       "Звук кнопок"};
    case Text::FactoryDefault:
        return {"Factory Default",      "Valores de fábrica",       "Réglages d’usine",
                "Werkseinstellungen",   "Impostazioni di fabbrica", "Definições de fábrica",
                "Fabrieksinstellingen", "Заводские настройки"};
    case Text::RightHandDrive:
        return {"Right Hand Drive", "Volante a la derecha", "Volant à droite", "Rechtslenker",
                "Guida a destra",   "Volante à direita",    "Stuur rechts",    "Правый руль"};
    case Text::TimeZone:
        return {"Time Zone",   "Zona horaria", "Fuseau horaire", "Zeitzone",
                "Fuso orario", "Fuso horário", "Tijdzone",       "Часовой пояс"};
    case Text::LogoChange:
        return {"Change Logo", "Cambiar logotipo", "Changer de logo", "Logo ändern",
                "Cambia logo", "Alterar logótipo", "Logo wijzigen",   "Смена логотипа"};
    case Text::DaylightSavingTime:
        return {"Daylight Saving Time", "Horario de verano", "Heure d’été", "Sommerzeit",
                "Ora legale",           "Hora de verão",     "Zomertijd",   "Летнее время"};
    case Text::PowerOffDelay:
        return {"Power Off Delay",      "Retardo de apagado",     "Délai d’extinction",
                "Ausschaltverzögerung", "Ritardo di spegnimento", "Atraso ao desligar",
                "Uitschakelvertraging", "Задержка выключения"};
    case Text::TimeSync:
        return {"Time Sync",
                "Sincronizar hora",
                "Synchronisation de l’heure",
                "Zeitsynchronisierung",
                "Sincronizzazione ora",
                "Sincronizar hora",
                "Tijdsynchronisatie",
                "Источник времени"};

    // Date and time
    case Text::TimeFormat:
        return {"Time Format", "Formato de hora", "Format de l’heure", "Zeitformat",
                "Formato ora", "Formato da hora", "Tijdnotatie",       "Формат времени"};
    case Text::Am:
        // Spanish and Dutch use small letters with full stops, the others plain capitals. Code
        // that needs to know the half of the day must go by the id, since the shown text differs
        // between languages.
        return {"AM", "a.m.", "AM", "AM", "AM", "AM", "a.m.", "AM"};
    case Text::Pm:
        return {"PM", "p.m.", "PM", "PM", "PM", "PM", "p.m.", "PM"};
    // The same in every language, even where another sign is customary: a German date also gets
    // "-" and not a full stop. This supplies the sign only; the order of day, month and year is
    // not decided here.
    case Text::DateSeparator:
        return inAllLanguages("-");
    case Text::TimeSeparator:
        return inAllLanguages(":");

    // Steering-wheel keys
    case Text::PresetUp:
        return {"Preset +",  "Memoria +", "Mémoire +", "Sender +",
                "Memoria +", "Memória +", "Zender +",  "Станция +"};
    // The sign is the true minus "−" and not the hyphen of the keyboard, here and in
    // Text::VolumeDown. It takes several bytes in UTF-8, so it survives only because translation()
    // decodes the strings as UTF-8, and a search for "-" misses it.
    case Text::PresetDown:
        return {"Preset −",  "Memoria −", "Mémoire −", "Sender −",
                "Memoria −", "Memória −", "Zender −",  "Станция −"};
    // Worded as erasing in most languages: "Borrar", "Effacer", "Löschen", "Wissen".
    // Text::GuideLinesReset is also "Reset" in English but speaks of restoring, as in "Rétablir"
    // and "Herstel", so the two rows cannot be merged on the strength of their English.
    case Text::Reset:
        return {"Reset", "Borrar", "Effacer", "Löschen", "Azzera", "Repor", "Wissen", "Сброс"};
    case Text::Camera:
        return {"Camera", "Cámara", "Caméra", "Kamera", "Telecamera", "Câmara", "Camera", "Камера"};
    // German and Russian say "louder" where the others put a plus sign after the noun.
    // Text::VolumeDown follows the same pattern with "Leiser" and "Тише", so change the two
    // together.
    case Text::VolumeUp:
        return {"Volume +", "Volumen +", "Volume +", "Lauter",
                "Volume +", "Volume +",  "Volume +", "Громче"};
    case Text::Mode:
        return {"Mode", "Modo", "Mode", "Modus", "Modalità", "Modo", "Modus", "Режим"};
    case Text::VolumeDown:
        return {"Volume −", "Volumen −", "Volume −", "Leiser",
                "Volume −", "Volume −",  "Volume −", "Тише"};
    case Text::Mute:
        return {"Mute", "Silencio",  "Sourdine", "Stumm",
                "Muto", "Silenciar", "Dempen",   "Без звука"};
    case Text::PlayPause:
        return {"Play/Pause", "Iniciar/Pausar", "Lecture/Pause", "Start/Pause",
                "Play/Pausa", "Tocar/Pausa",    "Start/Pauze",   "Пуск/Пауза"};
    case Text::Band:
        return {"Band", "Banda", "Bande", "Band", "Banda", "Banda", "Band", "Диапазон"};
    case Text::Navigation:
        return {"Navigation",  "Navegación", "Navigation", "Navigation",
                "Navigazione", "Navegação",  "Navigatie",  "Навигация"};
    case Text::Answer:
        return {"Answer",   "Contestar", "Décrocher", "Annehmen",
                "Rispondi", "Atender",   "Opnemen",   "Ответить"};
    case Text::HangUp:
        return {"Hang Up",    "Colgar",   "Raccrocher", "Auflegen",
                "Riaggancia", "Desligar", "Ophangen",   "Завершить"};
    case Text::WheelLearningTitle:
        return {"Steering Wheel Control Learning",    "Programar los mandos del volante",
                "Programmer les commandes au volant", "Lenkradtasten anlernen",
                "Programma i comandi al volante",     "Programar os comandos do volante",
                "Stuurwieltoetsen inleren",           "Обучение кнопок на руле"};
    // One long sentence without a line break in any language, unlike the questions further down
    // that carry their own "\n". It relies on a label that wraps or has the room, and the Spanish
    // and German texts are longer than the English.
    case Text::WheelLearningNote:
        return {"NOTE: Steering wheel learning is not compatible with all vehicles",
                "NOTA: La programación de los mandos no es compatible con todos los vehículos",
                "REMARQUE : cette programmation n’est pas compatible avec tous les véhicules",
                "HINWEIS: Das Anlernen der Lenkradtasten ist nicht in allen Fahrzeugen möglich",
                "NOTA: la programmazione dei comandi non è compatibile con tutti i veicoli",
                "NOTA: A programação dos comandos não é compatível com todos os veículos",
                "LET OP: het inleren van stuurwieltoetsen is niet in alle voertuigen mogelijk",
                "ПРИМЕЧАНИЕ: обучение кнопок на руле возможно не во всех автомобилях"};
    // German "Fertig" and Russian "Готово" say "done" rather than "confirm". They suit a button
    // that ends a task better than one that agrees to a question, which matters if the id is to be
    // used on another page.
    case Text::Confirm:
        return {"Confirm",  "Aceptar",   "Valider",  "Fertig",
                "Conferma", "Confirmar", "Bevestig", "Готово"};

    // Factory reset, boot logo and licence
    case Text::Yes:
        return {"Yes", "Sí", "Oui", "Ja", "Sì", "Sim", "Ja", "Да"};
    // The "\n" is a line break set by hand at a point that suits the sentence, so it moves when
    // the words change. Russian is short enough to do without one, so a caller must not count on
    // two lines. The space before the French question mark is correct French and no slip.
    case Text::FactoryResetQuestion:
        return {"Are you sure you want to\nreset all settings?",
                "¿Desea restablecer\ntodos los ajustes?",
                "Voulez-vous réinitialiser\ntous les réglages ?",
                "Wirklich alle Einstellungen\nzurücksetzen?",
                "Ripristinare tutte\nle impostazioni?",
                "Pretende repor\ntodas as definições?",
                "Wilt u alle instellingen\nterugzetten?",
                "Сбросить все настройки?"};
    // Two sentences, with the break between them in every language. The first states the result
    // and the second what the driver can do, so neither line should grow much longer than its
    // neighbour.
    case Text::LogoNotFound:
        return {"No usable logo picture was found.\nPlease check the USB drive.",
                "No se encontró ningún logotipo válido.\nCompruebe la unidad USB.",
                "Aucun logo utilisable n’a été trouvé.\nVérifiez la clé USB.",
                "Kein geeignetes Logo gefunden.\nBitte den USB-Speicher prüfen.",
                "Nessun logo valido trovato.\nControllare l’unità USB.",
                "Nenhum logótipo válido encontrado.\nVerifique a unidade USB.",
                "Geen bruikbaar logo gevonden.\nControleer de USB-stick.",
                "Подходящий логотип не найден.\nПроверьте USB-накопитель."};
    case Text::Change:
        return {"Change", "Cambiar", "Changer",  "Ändern",
                "Cambia", "Alterar", "Wijzigen", "Изменить"};
    // Shown text for work in progress, ending in the single character "…" and not in three full
    // stops. Text::PairingResetBusy is written in the same way.
    case Text::Changing:
        return {"Changing…",          "Cambiando…", "Changement en cours…", "Wird geändert…",
                "Modifica in corso…", "A alterar…", "Bezig met wijzigen…",  "Идёт замена…"};
    // German, Italian and Russian use the same word here and for Text::PreviousPage: "Zurück",
    // "Indietro" and "Назад". On screen the two then differ by place only, and code has to tell
    // them apart by id, never by text.
    case Text::Back:
        return {"Back", "Atrás", "Retour", "Zurück", "Indietro", "Voltar", "Terug", "Назад"};
    case Text::NextPage:
        return {"Next",   "Siguiente", "Suivant",  "Weiter",
                "Avanti", "Seguinte",  "Volgende", "Далее"};
    case Text::PreviousPage:
        return {"Previous", "Anterior", "Précédent", "Zurück",
                "Indietro", "Anterior", "Vorige",    "Назад"};
    // Stands in for another text, as it says "this text", and must make sense without it. It has
    // no line break of its own in any language.
    case Text::NotWhileDriving:
        return {"For your safety, this text is not shown while driving.",
                "Por su seguridad, este texto no se muestra durante la conducción.",
                "Pour votre sécurité, ce texte n’est pas affiché pendant la conduite.",
                "Zu Ihrer Sicherheit wird dieser Text während der Fahrt nicht angezeigt.",
                "Per motivi di sicurezza, il testo non viene mostrato durante la guida.",
                "Para sua segurança, este texto não é apresentado durante a condução.",
                "Voor uw veiligheid wordt deze tekst tijdens het rijden niet getoond.",
                "В целях безопасности этот текст не отображается во время движения."};

    // Audio page and audio levels
    case Text::Balance:
        return {"Balance",       "Balance", "Balance", "Balance",
                "Bilanciamento", "Balanço", "Balans",  "Баланс"};
    // Seven languages speak of the level, as in "Subwoofer-Pegel", and only the Russian text
    // speaks of the output, as the id does. Go by the wording and not by the id when looking for
    // this text on a page.
    case Text::SubwooferOutput:
        return {"Subwoofer Level",   "Nivel de subwoofer", "Niveau du caisson", "Subwoofer-Pegel",
                "Livello subwoofer", "Nível do subwoofer", "Subwooferniveau",   "Выход сабвуфера"};
    case Text::SubwooferFilter:
        return {"Subwoofer Filter", "Filtro de subwoofer", "Filtre du caisson", "Subwoofer-Filter",
                "Filtro subwoofer", "Filtro do subwoofer", "Subwooferfilter",   "Фильтр сабвуфера"};
    case Text::AudioLevels:
        return {"Audio Levels",  "Niveles de audio", "Niveaux audio", "Audiopegel",
                "Livelli audio", "Níveis de áudio",  "Audioniveaus",  "Уровни звука"};
    case Text::Volume:
        return {"Volume", "Volumen", "Volume", "Lautstärke",
                "Volume", "Volume",  "Volume", "Громкость"};
    case Text::SourceLevel:
        return {"Source Level", "Nivel de las fuentes",   "Niveau des sources",
                "Quellenpegel", "Livello delle sorgenti", "Nível das fontes",
                "Bronniveau",   "Уровень источников"};
    // The English term is kept in French, German, Italian, Portuguese and Dutch, where audio
    // equipment commonly carries it. The repeated word is therefore not a row left untranslated.
    case Text::Loudness:
        return {"Loudness", "Sonoridad", "Loudness", "Loudness",
                "Loudness", "Loudness",  "Loudness", "Тонкомпенсация"};
    case Text::InternalAmp:
        return {"Internal Amp",          "Amplificador interno",
                "Amplificateur interne", "Interner Verstärker",
                "Amplificatore interno", "Amplificador interno",
                "Interne versterker",    "Усилитель"};
    // French has the full "Caisson de basses" here but only "caisson" in Text::SubwooferOutput and
    // Text::SubwooferFilter, where the longer term would stretch the label.
    case Text::Subwoofer:
        return {"Subwoofer", "Subwoofer", "Caisson de basses", "Subwoofer",
                "Subwoofer", "Subwoofer", "Subwoofer",         "Сабвуфер"};

    // Default volumes
    case Text::MainVolume:
        // An adjective standing alone, which leaves the noun to the page. The Russian "Основная"
        // is feminine to agree with "Громкость", the word in Text::Volume, and would be wrong
        // beside a noun of another gender.
        return {"Main",       "Principal", "Principal", "Allgemein",
                "Principale", "Principal", "Algemeen",  "Основная"};
    case Text::RingVolume:
        return {"Ringtone", "Tono de llamada", "Sonnerie", "Klingelton",
                "Suoneria", "Toque",           "Beltoon",  "Звонок"};
    case Text::CallVolume:
        return {"Phone Call", "Llamada", "Appel",   "Telefonat",
                "Chiamata",   "Chamada", "Gesprek", "Разговор"};
    // Equal to Text::Navigation in all eight languages today, but a separate id: that one is
    // listed with the steering-wheel keys, this one with the default volumes. A longer text for
    // one page can thus be avoided on the other.
    case Text::NavigationVolume:
        return {"Navigation",  "Navegación", "Navigation", "Navigation",
                "Navigazione", "Navegação",  "Navigatie",  "Навигация"};

    // Audio sources
    case Text::BluetoothAudio:
        return {"Bluetooth Audio", "Audio Bluetooth", "Audio Bluetooth", "Bluetooth-Audio",
                "Audio Bluetooth", "Áudio Bluetooth", "Bluetooth-audio", "Bluetooth-аудио"};
    // Product names and the abbreviations "USB" and "AUX" are written alike everywhere, in Russian
    // too. Ordinary words such as "Radio" get a full row even if most of its strings are equal,
    // since Portuguese has an accent and Russian its own script.
    case Text::AndroidAuto:
        return inAllLanguages("Android Auto");
    case Text::Usb:
        return inAllLanguages("USB");
    case Text::Radio:
        return {"Radio", "Radio", "Radio", "Radio", "Radio", "Rádio", "Radio", "Радио"};
    case Text::Aux:
        return inAllLanguages("AUX");
    case Text::CarPlay:
        return inAllLanguages("CarPlay");
    case Text::SdCard:
        return {"SD Card",   "Tarjeta SD", "Carte SD", "SD-Karte",
                "Scheda SD", "Cartão SD",  "SD-kaart", "SD-карта"};

    // Equaliser types
    case Text::EqPop:
        return {"Pop", "Pop", "Pop", "Pop", "Pop", "Pop", "Pop", "Поп"};
    case Text::EqJazz:
        return {"Jazz", "Jazz", "Jazz", "Jazz", "Jazz", "Jazz", "Jazz", "Джаз"};
    case Text::EqRock:
        return {"Rock", "Rock", "Rock", "Rock", "Rock", "Rock", "Rock", "Рок"};
    case Text::EqDance:
        return {"Dance", "Dance", "Dance", "Dance", "Dance", "Dança", "Dance", "Танцы"};
    case Text::EqClassical:
        return {"Classical", "Clásica",  "Classique", "Klassik",
                "Classica",  "Clássica", "Klassiek",  "Классика"};
    // The French, Spanish, Italian and Portuguese words are among the longest of the equaliser
    // types, several times the length of "Pop". They are the ones to check first when the space
    // for these labels changes.
    case Text::EqCustom:
        return {"Custom",         "Personalizado", "Personnalisé", "Individuell",
                "Personalizzato", "Personalizado", "Aangepast",    "Свой"};

    // Display page
    case Text::Wallpaper:
        // Also names the built-in wallpapers' files, directly followed by a digit: no "/".
        return {"Wallpaper ", "Fondo de pantalla ", "Fond d’écran ", "Hintergrundbild ",
                "Sfondo ",    "Imagem de fundo ",   "Achtergrond ",  "Обои "};
    case Text::DayBrightness:
        return {"Day Brightness",    "Brillo de día", "Luminosité de jour", "Helligkeit Tag",
                "Luminosità diurna", "Brilho diurno", "Helderheid dag",     "Яркость днём"};
    // The wording names the illumination and not its colour, whatever the id suggests. The colours
    // themselves are named by Text::LedDayColor and Text::LedNightColor.
    case Text::LedColor:
        return {"Illumination",  "Iluminación", "Éclairage",   "Beleuchtung",
                "Illuminazione", "Iluminação",  "Verlichting", "Подсветка"};
    case Text::AutoDimming:
        return {"Auto Dimming",          "Atenuación automática",   "Atténuation automatique",
                "Automatisch abdunkeln", "Attenuazione automatica", "Escurecimento automático",
                "Automatisch dimmen",    "Автозатемнение"};
    case Text::GammaDay:
        return {"Gamma Day",    "Gamma de día", "Gamma de jour", "Gamma Tag",
                "Gamma diurna", "Gama diurna",  "Gamma dag",     "Гамма днём"};
    case Text::GammaNight:
        return {"Gamma Night",    "Gamma de noche", "Gamma de nuit", "Gamma Nacht",
                "Gamma notturna", "Gama noturna",   "Gamma nacht",   "Гамма ночью"};
    case Text::LedDayColor:
        return {"LED Day Colour", "Color LED de día",   "Couleur LED de jour",
                "LED-Farbe Tag",  "Colore LED diurno",  "Cor diurna do LED",
                "Ledkleur dag",   "Цвет подсветки днём"};
    // Leaves out "LED" in every language, while Text::LedDayColor has it or, in Russian, the word
    // for illumination. The two rows are therefore not built alike, and one cannot be made from
    // the other by swapping day for night.
    case Text::LedNightColor:
        return {"Night Colour",    "Color de noche", "Couleur de nuit", "Farbe Nacht",
                "Colore notturno", "Cor noturna",    "Kleur nacht",     "Цвет ночью"};
    // Must stay distinct from Text::DayBrightness, which is about the screen's own label
    // "Helligkeit Tag" against "LED-Helligkeit Tag" here. Russian keeps them apart by the noun:
    // "Подсветка днём" here, "Яркость днём" there.
    case Text::LedDayBrightness:
        return {"LED Day Brightness", "Brillo LED de día",    "Intensité LED de jour",
                "LED-Helligkeit Tag", "Intensità LED diurna", "Brilho diurno do LED",
                "Ledhelderheid dag",  "Подсветка днём"};
    case Text::NightBrightness:
        return {"Night Brightness",    "Brillo de noche", "Luminosité de nuit", "Helligkeit Nacht",
                "Luminosità notturna", "Brilho noturno",  "Helderheid nacht",   "Яркость ночью"};
    case Text::LedAnimation:
        return {"LED Animation Effect", "Efecto de animación LED",   "Effet d’animation LED",
                "LED-Animation",        "Effetto di animazione LED", "Efeito de animação LED",
                "Ledanimatie",          "Анимация подсветки"};
    case Text::BackgroundBrightness:
        return {"Background Brightness",   "Brillo del fondo",
                "Luminosité du fond",      "Hintergrundhelligkeit",
                "Luminosità dello sfondo", "Brilho do fundo",
                "Helderheid achtergrond",  "Яркость фона"};
    case Text::Screen:
        return {"Screen", "Pantalla", "Écran", "Anzeige", "Schermo", "Ecrã", "Scherm", "Экран"};
    // German and Dutch name just the user interface and drop the word for settings, which would
    // make already long compounds longer.
    case Text::UiSettings:
        return {"UI Settings",         "Ajustes de la interfaz",        "Réglages de l’interface",
                "Benutzeroberfläche",  "Impostazioni dell’interfaccia", "Definições da interface",
                "Gebruikersinterface", "Настройки интерфейса"};

    // Wallpaper list
    case Text::WallpaperOk:
        return {"OK", "Aceptar", "OK", "OK", "OK", "OK", "OK", "ОК"};
    case Text::RootFolder:
        return {"Root Folder",         "Carpeta raíz", "Dossier racine", "Stammordner",
                "Cartella principale", "Pasta raiz",   "Hoofdmap",       "Корневая папка"};
    // Kept apart from Text::Cancel for the German and Dutch forms, which are infinitives here:
    // "Abbrechen" and "Annuleren".
    case Text::WallpaperCancel:
        return {"Cancel",  "Cancelar", "Annuler",   "Abbrechen",
                "Annulla", "Cancelar", "Annuleren", "Отмена"};

    // Camera
    case Text::RearCamera:
        return {"Rear Camera",           "Cámara trasera",  "Caméra de recul",    "Rückfahrkamera",
                "Telecamera posteriore", "Câmara traseira", "Achteruitrijcamera", "Задняя камера"};
    case Text::CameraNormal:
        // These forms agree with the word for camera where the language asks for it: French
        // "Normale" and "Inversée", Spanish "Reflejada", Portuguese "Espelhada" are feminine.
        // Using this id or Text::CameraMirrored for a masculine noun would give wrong grammar.
        return {"Normal", "Normal", "Normale", "Normal", "Normale", "Normal", "Normaal", "Обычно"};
    case Text::CameraMirrored:
        return {"Mirrored",  "Reflejada", "Inversée",   "Gespiegelt",
                "Speculare", "Espelhada", "Gespiegeld", "Зеркально"};
    case Text::GuideLinesReset:
        return {"Reset", "Reiniciar", "Rétablir", "Reset", "Azzera", "Repor", "Herstel", "Сброс"};
    // Names the action, "mirror the camera", where Text::CameraMirrored names the state.
    // Text::FrontCameraMirror uses the same verb in each language, so that both settings read as a
    // pair; change the verb in both.
    case Text::RearCameraMirror:
        return {"Mirror Rear Camera",
                "Reflejar cámara trasera",
                "Inverser la caméra de recul",
                "Rückfahrkamera spiegeln",
                "Specchia telecamera posteriore",
                "Espelhar câmara traseira",
                "Achteruitrijcamera spiegelen",
                "Отразить заднюю камеру"};
    case Text::ParkingGuide:
        return {"Parking Guide Lines", "Guías de aparcamiento",     "Lignes de guidage",
                "Einparkhilfslinien",  "Linee guida di parcheggio", "Guias de estacionamento",
                "Parkeerhulplijnen",   "Парковочные линии"};
    // Written out in full and not put together from a verb and Text::ParkingGuide, because the
    // noun changes with its place: Russian "Парковочные линии" becomes "Настройка парковочных
    // линий". If the term for the lines changes, both rows need it.
    case Text::ParkingGuideAdjust:
        return {"Adjust Parking Guide Lines",          "Ajustar guías de aparcamiento",
                "Régler les lignes de guidage",        "Einparkhilfslinien anpassen",
                "Regola le linee guida di parcheggio", "Ajustar guias de estacionamento",
                "Parkeerhulplijnen aanpassen",         "Настройка парковочных линий"};
    case Text::RearViewDelay:
        return {"Rear View Delay",        "Retardo de vista trasera", "Délai de la vue arrière",
                "Rückbildverzögerung",    "Ritardo vista posteriore", "Atraso da vista traseira",
                "Vertraging achterbeeld", "Задержка заднего вида"};
    case Text::FrontCamera:
        return {"Front Camera",         "Cámara delantera", "Caméra avant", "Frontkamera",
                "Telecamera anteriore", "Câmara dianteira", "Frontcamera",  "Передняя камера"};
    case Text::RearCameraPower:
        return {"Rear Camera Power",
                "Alimentación de cámara trasera",
                "Alimentation caméra de recul",
                "Strom für Rückfahrkamera",
                "Alimenta telecamera posteriore",
                "Alimentação da câmara traseira",
                "Voeding achteruitrijcamera",
                "Питание задней камеры"};
    case Text::FrontCameraPower:
        return {"Front Camera Power",
                "Alimentación de cámara delantera",
                "Alimentation caméra avant",
                "Strom für Frontkamera",
                "Alimenta telecamera anteriore",
                "Alimentação da câmara dianteira",
                "Voeding frontcamera",
                "Питание передней камеры"};
    case Text::FrontCameraMirror:
        return {"Mirror Front Camera",           "Reflejar cámara delantera",
                "Inverser la caméra avant",      "Frontkamera spiegeln",
                "Specchia telecamera anteriore", "Espelhar câmara dianteira",
                "Frontcamera spiegelen",         "Отразить переднюю камеру"};

    // Bluetooth
    case Text::BluetoothReset:
        return {"Bluetooth Reset",        "Restablecer Bluetooth", "Réinitialiser le Bluetooth",
                "Bluetooth zurücksetzen", "Ripristina Bluetooth",  "Repor Bluetooth",
                "Bluetooth resetten",     "Сброс Bluetooth"};
    case Text::BluetoothConnect:
        return {"Bluetooth Connect",    "Conexión Bluetooth",    "Connexion Bluetooth",
                "Bluetooth-Verbindung", "Connessione Bluetooth", "Ligação Bluetooth",
                "Bluetooth-verbinding", "Подключение Bluetooth"};
    // Only French, Italian and Dutch break the line by hand, so the same page shows this question
    // on one line or on two depending on the language. A layout that reserves a fixed height needs
    // room for both.
    case Text::PairingResetQuestion:
        return {"Remove all paired devices?",
                "¿Eliminar todos los dispositivos vinculados?",
                "Supprimer tous les\nappareils associés ?",
                "Alle gekoppelten Geräte entfernen?",
                "Rimuovere tutti i\ndispositivi associati?",
                "Remover todos os dispositivos emparelhados?",
                "Alle gekoppelde\napparaten verwijderen?",
                "Удалить все сопряжённые устройства?"};
    case Text::PairingResetTitle:
        return {"Reset Bluetooth Pairing",
                "Restablecer vinculación Bluetooth",
                "Réinitialiser l’association Bluetooth",
                "Bluetooth-Kopplung zurücksetzen",
                "Ripristina associazione Bluetooth",
                "Repor emparelhamento Bluetooth",
                "Bluetooth-koppeling resetten",
                "Сброс сопряжения Bluetooth"};
    case Text::AutoAnswer:
        return {"Auto Answer",         "Respuesta automática",
                "Réponse automatique", "Automatisch annehmen",
                "Risposta automatica", "Atendimento automático",
                "Automatisch opnemen", "Автоответ"};
    case Text::AutoConnect:
        return {"Auto Connect",          "Conexión automática",    "Connexion automatique",
                "Automatisch verbinden", "Connessione automatica", "Ligação automática",
                "Automatisch verbinden", "Автоподключение"};
    // Ends at the colon without a space, unlike Text::SoftwareVersion. A name joined straight onto
    // it would touch the colon, so the gap has to come from elsewhere. French has its usual space
    // before the colon.
    case Text::DeviceName:
        return {
            "Device Name:",      "Nombre del equipo:",   "Nom de l’appareil :", "Gerätename:",
            "Nome dispositivo:", "Nome do dispositivo:", "Apparaatnaam:",       "Имя устройства:"};
    // The same eight words as Text::Yes under an id of its own. Changing the answer for the
    // factory reset leaves this one as it is.
    case Text::PairingResetYes:
        return {"Yes", "Sí", "Oui", "Ja", "Sì", "Sim", "Ja", "Да"};
    case Text::PairingResetBusy:
        return {"Removing paired devices…",
                "Eliminando dispositivos vinculados…",
                "Suppression des appareils associés…",
                "Gekoppelte Geräte werden entfernt…",
                "Rimozione dei dispositivi associati…",
                "A remover os dispositivos…",
                "Gekoppelde apparaten verwijderen…",
                "Удаление сопряжённых устройств…"};
    case Text::DisconnectCarPlay:
        return {"Disconnect CarPlay to enable Bluetooth",
                "Desconecte CarPlay para activar el Bluetooth",
                "Déconnectez CarPlay pour activer le Bluetooth",
                "CarPlay trennen, um Bluetooth zu aktivieren",
                "Disconnettere CarPlay per attivare il Bluetooth",
                "Desligue o CarPlay para ativar o Bluetooth",
                "Ontkoppel CarPlay om Bluetooth te gebruiken",
                "Отключите CarPlay, чтобы включить Bluetooth"};

    // Wi-Fi
    case Text::WifiTurnOff:
        // Together with Text::WifiKeepOn this reads as the answer to "Turn Wi-Fi off anyway?",
        // hence verbs instead of yes and no. The Portuguese "Desligar" is also the text of
        // Text::HangUp, one more reason to go by ids.
        return {"Turn Off",  "Desactivar", "Désactiver",   "Ausschalten",
                "Disattiva", "Desligar",   "Uitschakelen", "Выключить"};
    case Text::WifiKeepOn:
        return {"Keep On",       "Mantener",      "Laisser activé", "Anlassen",
                "Lascia attivo", "Manter ligado", "Aan laten",      "Оставить"};
    case Text::DeviceList:
        return {"Device List",    "Lista de dispositivos", "Liste des appareils",
                "Geräteliste",    "Elenco dispositivi",    "Lista de dispositivos",
                "Apparatenlijst", "Список устройств"};
    // The colon is added after this text, so "Password" becomes "Password:" and then the password.
    // A colon in the strings here would show up twice.
    case Text::Password:
        // Directly followed by ":" and the password.
        return {"Password", "Contraseña",    "Mot de passe", "Passwort",
                "Password", "Palavra-passe", "Wachtwoord",   "Пароль"};
    case Text::PasswordReset:
        return {"Password Reset",
                "Restablecer contraseña",
                "Réinitialiser le mot de passe",
                "Passwort zurücksetzen",
                "Reimposta password",
                "Repor palavra-passe",
                "Wachtwoord resetten",
                "Сброс пароля"};
    // A statement, a line break and a question, in that order in every language. Dutch writes
    // "wifi" as a common noun, with a capital only at the start of a sentence, where the others
    // keep "Wi-Fi".
    case Text::WifiUsedByCarPlay:
        return {"Wireless CarPlay is using Wi-Fi.\nTurn Wi-Fi off anyway?",
                "CarPlay inalámbrico está usando el Wi-Fi.\n¿Desactivarlo de todos modos?",
                "CarPlay sans fil utilise le Wi-Fi.\nDésactiver le Wi-Fi quand même ?",
                "Kabelloses CarPlay nutzt Wi-Fi.\nWi-Fi trotzdem ausschalten?",
                "CarPlay wireless sta usando il Wi-Fi.\nDisattivare comunque il Wi-Fi?",
                "O CarPlay sem fios está a usar o Wi-Fi.\nDesligar o Wi-Fi mesmo assim?",
                "Draadloos CarPlay gebruikt wifi.\nWifi toch uitschakelen?",
                "Беспроводной CarPlay использует Wi-Fi.\nВсё равно выключить Wi-Fi?"};
    // Differs from Text::WifiUsedByCarPlay in the product name alone. Whole sentences are kept for
    // both because the name stands at a different place from language to language, so edit the two
    // rows together.
    case Text::WifiUsedByAndroidAuto:
        return {"Wireless Android Auto is using Wi-Fi.\nTurn Wi-Fi off anyway?",
                "Android Auto inalámbrico está usando el Wi-Fi.\n¿Desactivarlo de todos modos?",
                "Android Auto sans fil utilise le Wi-Fi.\nDésactiver le Wi-Fi quand même ?",
                "Kabelloses Android Auto nutzt Wi-Fi.\nWi-Fi trotzdem ausschalten?",
                "Android Auto wireless sta usando il Wi-Fi.\nDisattivare comunque il Wi-Fi?",
                "O Android Auto sem fios está a usar o Wi-Fi.\nDesligar o Wi-Fi mesmo assim?",
                "Draadloos Android Auto gebruikt wifi.\nWifi toch uitschakelen?",
                "Беспроводной Android Auto использует Wi-Fi.\nВсё равно выключить Wi-Fi?"};

    // Radio and DAB
    case Text::TrafficAnnouncements:
        return inAllLanguages("TA");
    case Text::Region:
        return {"Region", "Región", "Région", "Region", "Regione", "Região", "Regio", "Регион"};
    case Text::Europe:
        return {"Europe", "Europa", "Europe", "Europa", "Europa", "Europa", "Europa", "Европа"};
    // The English is a technical term; the translations explain it as similar or related stations,
    // as in "Ähnliche Sender". Do not replace them by a literal rendering of the English.
    case Text::SoftLink:
        return {"Soft Link",        "Emisoras afines", "Stations similaires",
                "Ähnliche Sender",  "Stazioni simili", "Estações semelhantes",
                "Verwante zenders", "Похожие станции"};
    // From here to Text::SportReport the English texts are the names of DAB announcement types.
    // The translations give the meaning and not the words: "Flash" mostly becomes news,
    // information or a bulletin.
    case Text::FinancialReport:
        return {"Financial Report",  "Información financiera", "Infos financières",
                "Finanznachrichten", "Notizie finanziarie",    "Informação financeira",
                "Financieel nieuws", "Финансовые новости"};
    case Text::Alarm:
        return {"Alarm", "Alarma", "Alerte", "Alarm", "Allarme", "Alarme", "Alarm", "Тревога"};
    case Text::RoadTrafficFlash:
        return {"Road Traffic Flash", "Boletín de tráfico",   "Infos trafic",
                "Verkehrsmeldungen",  "Notizie sul traffico", "Informação de trânsito",
                "Verkeersinformatie", "Дорожная обстановка"};
    // Means public transport, as "Öffentlicher Verkehr" shows, while Text::RoadTrafficFlash is
    // about the roads. The English names are close enough to be confused, so check a new
    // translation against both.
    case Text::TransportFlash:
        return {"Transport Flash",      "Transporte público", "Infos transports",
                "Öffentlicher Verkehr", "Trasporti pubblici", "Transportes públicos",
                "Openbaar vervoer",     "Новости транспорта"};
    // Plural in the translations although the English is singular, since it names a kind of
    // announcement and not one message. It must also stay distinct from Text::Alarm: French has
    // "Avertissements" here and "Alerte" there.
    case Text::Warning:
        return {"Warning", "Avisos", "Avertissements", "Warnungen",
                "Avvisi",  "Avisos", "Waarschuwingen", "Предупреждения"};
    case Text::NewsFlash:
        return {"News Flash",          "Boletín de noticias",
                "Flash d’information", "Kurznachrichten",
                "Notiziario",          "Notícias",
                "Nieuwsflits",         "Новости"};
    case Text::AreaWeatherFlash:
        return {"Area Weather Flash",    "Tiempo en la zona", "Météo locale",
                "Regionalwetter",        "Meteo locale",      "Meteorologia local",
                "Regionaal weerbericht", "Погода в регионе"};
    case Text::EventAnnouncement:
        return {"Event Announcement",   "Anuncio de eventos",
                "Annonce d’événements", "Veranstaltungshinweise",
                "Annuncio di eventi",   "Anúncio de eventos",
                "Evenementen",          "Анонсы событий"};
    case Text::SpecialEvent:
        return {"Special Event",        "Evento especial", "Événement spécial",
                "Besondere Ereignisse", "Evento speciale", "Evento especial",
                "Speciale gebeurtenis", "Особые события"};
    // Programme in the sense of broadcasting, not of software. The Russian "Программа передач"
    // makes this plain, and a new translation has to do so too.
    case Text::ProgrammeInformation:
        return {"Programme Information", "Programación",       "Infos programmes",
                "Programmhinweise",      "Info sui programmi", "Programação",
                "Programma-informatie",  "Программа передач"};
    case Text::SportReport:
        return {"Sport Report",     "Información deportiva", "Infos sportives", "Sportnachrichten",
                "Notizie sportive", "Informação desportiva", "Sportnieuws",     "Новости спорта"};

    // About; the versions are directly followed by their values
    case Text::SoftwareVersion:
        // The space after the colon belongs to the text: with a value of 1.2 the English line
        // reads "Software Version: 1.2". An editor or tool that trims strings would close the gap.
        return {"Software Version: ",    "Versión de software: ",
                "Version logicielle : ", "Softwareversion: ",
                "Versione software: ",   "Versão do software: ",
                "Softwareversie: ",      "Версия ПО: "};
    case Text::HardwareVersion:
        return {"Hardware Version: ", "Versión de hardware: ", "Version matérielle : ",
                "Hardwareversion: ",  "Versione hardware: ",   "Versão do hardware: ",
                "Hardwareversie: ",   "Аппаратная версия: "};
    case Text::SoftwareUpdate:
        return {"Software Update",         "Actualización de software",
                "Mise à jour du logiciel", "Software-Update",
                "Aggiornamento software",  "Atualização de software",
                "Software-update",         "Обновление ПО"};
    case Text::SdkVersion:
        return {"SDK Version: ",  "Versión del SDK: ", "Version du SDK : ", "SDK-Version: ",
                "Versione SDK: ", "Versão do SDK: ",   "SDK-versie: ",      "Версия SDK: "};

    // CAN-bus box
    case Text::HwdBoxes:
        // The names of the three kinds of box stay in Latin letters in every language, including
        // Russian. They are passed through inAllLanguages() so that they cannot come to differ by
        // language.
        return inAllLanguages("Hwd");
    case Text::RaiseBoxes:
        return inAllLanguages("Raise");
    case Text::SimpleBoxes:
        return inAllLanguages("Simple");
    case Text::CanBusInterface:
        return {"CAN Bus Interface", "Interfaz CAN",  "Interface CAN",    "CAN-Bus-Adapter",
                "Interfaccia CAN",   "Interface CAN", "CAN-businterface", "Адаптер CAN"};
    // Agrees with the noun that Text::CanBusInterface uses: feminine "Ninguna", "Aucune",
    // "Nessuna" and "Nenhuma" for the interface, masculine "Keiner" for the German "Adapter". A
    // new noun there can call for a new form here.
    case Text::NoBox:
        return {"None", "Ninguna", "Aucune", "Keiner", "Nessuna", "Nenhuma", "Geen", "Нет"};
    case Text::Connect:
        return {"Connect",  "Conectar", "Connecter", "Verbinden",
                "Connetti", "Ligar",    "Verbinden", "Подключить"};
    case Text::BoxVersion:
        // Directly followed by the value.
        return {"Version: ",  "Versión: ", "Version : ", "Version: ",
                "Versione: ", "Versão: ",  "Versie: ",   "Версия: "};

    // GPS
    case Text::GpsDate:
        // No space follows the colon here, nor in Text::GpsTime, Text::Speed and the signal texts.
        // These differ from the version texts above and cannot have a value joined on without a
        // gap.
        return {"GPS Date:", "Fecha GPS:", "Date GPS :", "GPS-Datum:",
                "Data GPS:", "Data GPS:",  "GPS-datum:", "Дата GPS:"};
    case Text::GpsTime:
        return {"GPS Time:", "Hora GPS:", "Heure GPS :", "GPS-Zeit:",
                "Ora GPS:",  "Hora GPS:", "GPS-tijd:",   "Время GPS:"};
    // Has no colon, unlike the date, time and speed around it; neither have Text::VehiclePosition
    // and Text::GpsInformation. Nothing adds one on the way to the screen within translation().
    case Text::NumberOfSatellites:
        return {"Number of Satellites",  "Número de satélites", "Nombre de satellites",
                "Anzahl der Satelliten", "Numero di satelliti", "Número de satélites",
                "Aantal satellieten",    "Количество спутников"};
    case Text::SignalExcellent:
        return {"Excellent:", "Excelente:", "Excellent :", "Sehr gut:",
                "Ottimo:",    "Excelente:", "Uitstekend:", "Отлично:"};
    // The adjectives agree with the word for signal: Spanish has the feminine "Buena", while
    // French "Bon", Italian "Buono" and Portuguese "Bom" are masculine. They do not suit a
    // different noun.
    case Text::SignalGood:
        return {"Good:", "Buena:", "Bon :", "Gut:", "Buono:", "Bom:", "Goed:", "Хорошо:"};
    case Text::SignalNormal:
        return {"Normal:",  "Normal:", "Normal :", "Normal:",
                "Normale:", "Normal:", "Normaal:", "Средне:"};
    case Text::VehiclePosition:
        return {"Vehicle Position", "Posición del vehículo", "Position du véhicule",
                "Fahrzeugposition", "Posizione del veicolo", "Posição do veículo",
                "Voertuigpositie",  "Положение автомобиля"};
    case Text::Speed:
        return {"Speed:",    "Velocidad:",  "Vitesse :", "Geschwindigkeit:",
                "Velocità:", "Velocidade:", "Snelheid:", "Скорость:"};
    case Text::GpsInformation:
        return {"GPS Information",  "Información GPS", "Informations GPS", "GPS-Informationen",
                "Informazioni GPS", "Informação GPS",  "GPS-informatie",   "Данные GPS"};
    }
    // Reached when the number matches no enumerator, which can happen because lookUp() casts
    // whatever id it was given. Without this line the function would end without a value, which is
    // undefined behaviour.
    return NoText;
}

// The same scheme for the ids of hosttexts.h. The overload is chosen by the enum type alone, so
// the cast in lookUp() decides which table is searched.
Wording wording(HostText id)
{
    switch (id) {
    case HostText::AudioScreen:
        return {"Audio", "Audio", "Audio", "Audio", "Audio", "Áudio", "Audio", "Звук"};
    // Holds the same wording as Text::SoftwareUpdate in every language. The two are separate
    // literals, so a new term for the update has to be entered in both tables.
    case HostText::UpdateScreen:
        return {"Software Update",         "Actualización de software",
                "Mise à jour du logiciel", "Software-Update",
                "Aggiornamento software",  "Atualização de software",
                "Software-update",         "Обновление ПО"};
    case HostText::WifiDevicesScreen:
        return {"Wi-Fi Devices",     "Dispositivos Wi-Fi", "Appareils Wi-Fi", "Wi-Fi-Geräte",
                "Dispositivi Wi-Fi", "Dispositivos Wi-Fi", "Wifi-apparaten",  "Устройства Wi-Fi"};
    case HostText::ModuleScreen:
        return {"Vehicle Interface Module",      "Módulo de interfaz del vehículo",
                "Module d’interface véhicule",   "Fahrzeug-Schnittstellenmodul",
                "Modulo di interfaccia veicolo", "Módulo de interface do veículo",
                "Voertuiginterfacemodule",       "Модуль связи с автомобилем"};
    // Uses the same word for settings as Text::Settings in each language, for instance "Ajustes"
    // and "Definições". Keep to it, so that one thing does not get two names on the screen.
    case HostText::OemSettings:
        return {"OEM Settings",     "Ajustes OEM",    "Réglages OEM",     "OEM-Einstellungen",
                "Impostazioni OEM", "Definições OEM", "OEM-instellingen", "Настройки OEM"};
    case HostText::Home:
        return {"Home", "Inicio", "Accueil", "Start", "Home", "Início", "Start", "Главная"};
    case HostText::SyncGps:
        return inAllLanguages("GPS");
    // A common word, so it is translated, while "GPS" and "RDS" beside it are not. The Portuguese
    // "Telemóvel" is the European word, as are "Ecrã" and "Definições" elsewhere; new Portuguese
    // texts should follow that usage.
    case HostText::SyncPhone:
        return {"Phone",    "Teléfono",  "Téléphone", "Telefon",
                "Telefono", "Telemóvel", "Telefoon",  "Телефон"};
    case HostText::SyncRds:
        return inAllLanguages("RDS");
    // The bare number without a unit, here and for 30 and 60. It is only what the driver reads:
    // changing the string does not change any delay.
    case HostText::Delay10:
        return inAllLanguages("10");
    case HostText::Delay30:
        return inAllLanguages("30");
    case HostText::Delay60:
        return inAllLanguages("60");
    // The unit is joined to the number without a space and stays "Hz" in Russian too. The seven
    // filter texts should keep one form, as they are alternatives to each other.
    case HostText::Filter50:
        return inAllLanguages("50Hz");
    case HostText::Filter60:
        return inAllLanguages("60Hz");
    case HostText::Filter80:
        return inAllLanguages("80Hz");
    case HostText::Filter100:
        return inAllLanguages("100Hz");
    case HostText::Filter120:
        return inAllLanguages("120Hz");
    case HostText::Filter150:
        return inAllLanguages("150Hz");
    case HostText::Filter180:
        return inAllLanguages("180Hz");
    case HostText::Filter200:
        return inAllLanguages("200Hz");
    }
    // As in the other table, this catches numbers that name no enumerator, such as an id between
    // the last host text and FirstLanguageNameId.
    return NoText;
}

// Decides by range which source an id belongs to. Each test checks a lower bound only, so the
// tests must run from the highest range down: a zone id is also above FirstLanguageNameId and
// would be taken for a language if that test came first. A new range has to be put in at its place
// by value.
Wording lookUp(int id)
{
    // Zone names are counted from 0 within their range: FirstZoneNameId + 3 asks for zoneName(3).
    // There is no upper bound, so any larger id arrives there as well, and names.h promises an
    // empty name for an unknown one.
    if (id >= FirstZoneNameId)
        return inAllLanguages(zoneName(id - FirstZoneNameId));
    // The offset from FirstLanguageNameId is the language whose name is wanted, not the one being
    // displayed. The name comes out the same whatever language the caller has chosen.
    if (id >= FirstLanguageNameId)
        return inAllLanguages(languageName(id - FirstLanguageNameId));
    // No offset is subtracted here, unlike above, so the enumerators of HostText must themselves
    // carry values from FirstHostTextId upwards.
    if (id >= FirstHostTextId)
        return wording(static_cast<HostText>(id));
    // Takes everything below FirstHostTextId, negative ids included. A number that is no text ends
    // up at NoText.
    return wording(static_cast<Text>(id));
}

} // namespace

// Accepts any pair of numbers: an unknown id is dealt with by lookUp() and an unknown language
// here. For example, FirstLanguageNameId + 3 with language 1 fetches languageName(3), and the 1
// then picks one of eight equal pointers.
QString translation(int id, int language)
{
    // Must come before the array access, because operator[] does not check its index. With eight
    // languages, 7 is the last one accepted, while 8 and -1 both give English.
    const bool known = language >= 0 && language < LanguageCount;
    // The Wording is a temporary that lives until the end of this statement, which is long enough
    // since fromUtf8() decodes the bytes into a QString of its own. The caller gets a string that
    // depends on no pointer from the tables.
    return QString::fromUtf8(lookUp(id).inLanguage[known ? language : English]);
}

} // namespace sim
