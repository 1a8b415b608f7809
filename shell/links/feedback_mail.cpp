/*
 * Builds a feedback mail in the player's language and turns it into a `mailto` address. `compose`
 * picks a row of `wordings` and makes from it a subject and a plain body with bare line feeds;
 * `address` then adds the recipient and the copies from the settings and encodes both texts for
 * the link. The labels sit in one table, whose rows must match `languages` in number, order and
 * key, or the build fails.
 */
#include "shell/links/feedback_mail.h"

#include <algorithm>
#include <array>

#include "platform/languages.h"
#include "platform/services/address.h"

namespace brindlecove {
namespace {

// One language's texts. The rows are filled by position, so the order of these fields is the order
// of the strings in every row; swapping two fields would still compile but mislabel the mail.
struct Wording {
    std::string_view key, greeting, subject;
    // These labels carry their own colon and trailing space, as `line` puts nothing between label
    // and value.
    std::string_view game, version, issue, comment, level;
    std::string_view system, manufacturer, model;
};

// clang-format off
constexpr std::array<Wording, languages.size()> wordings{{
    {"english", "Hello Vonk,", "Regarding Issue/Feedback",
     "Game: ", "For Version: ", "Write Your Issue : ", "Comment : ", "For Level: ",
     "Device OS : ", "Device Manufacturer : ", "Device Model : "},
    {"arabic", "مرحبا Vonk,", "فيما يتعلق بمسألة أو ردود الفعل",
     "لعبه: ", "للإصدار: ", "اكتب مشكلتك : ", "تعليق : ", "للمستوى: ",
     "نظام تشغيل الجهاز : ", "الشركة المصنعة للجهاز : ", "طراز الجهاز : "},
    {"danish", "Hello Vonk,", "vedrørende spørgsmål eller feedback",
     "spil: ", "for version: ", "skriv dit problem: ", "kommentar: ", "for niveau: ",
     "enhedsoperativsystem: ", "enhed producent: ", "enhedsmodel: "},
    {"french", "bonjour Vonk,", "concernant le problème ou les commentaires",
     "Jeu: ", "pour la version: ", "écrire votre problème: ", "commentaire: ", "pour le niveau: ",
     "système d'exploitation de l'appareil : ", "Fabricant de l'appareil : ", "Modèle d'appareil : "},
    {"german", "Hallo Vonk,", "in Bezug auf Problem oder Feedback",
     "Spiel: ", "für Version: ", "schreibe dein Problem: ", "Kommentar: ", "für das Niveau: ",
     "Betriebssystem des Geräts: ", "Gerätehersteller: ", "Gerätemodell: "},
    {"greek", "γεια Vonk,", "σχετικά με την έκδοση ή την ανατροφοδότηση",
     "παιχνίδι: ", "για έκδοση: ", "γράψτε το πρόβλημά σας: ", "σχόλιο: ", "για επίπεδο: ",
     "λειτουργικό σύστημα συσκευής: ", "κατασκευαστή συσκευών: ", "μοντέλο συσκευής: "},
    {"italian", "ciao Vonk,", "per quanto riguarda la questione o il feedback",
     "gioco: ", "per versione: ", "scrivi il tuo problema: ", "commento: ", "per livello: ",
     "sistema operativo del dispositivo: ", "produttore del dispositivo: ", "Modello del dispositivo: "},
    {"japanese", "こんにちはVonk,", "問題やフィードバックに関して",
     "ゲーム: ", "バージョン: ", "あなたの問題を書く: ", "コメント: ", "レベルの: ",
     "デバイスのオペレーティングシステム: ", "デバイスメーカー: ", "デバイスモデル: "},
    {"korean", "안녕하십니까?,", "문제 또는 피드백 관련",
     "경기: ", "버전: ", "문제를 적어 라.: ", "논평: ", "수준: ",
     "장치 운영 체제: ", "장치 제조업체: ", "장치 모델: "},
    {"malay", "hello Vonk,", "mengenai isu atau maklum balas",
     "permainan: ", "untuk versi: ", "tulis isu anda: ", "komen: ", "untuk tahap: ",
     "sistem pengendalian peranti: ", "pengeluar peranti: ", "model peranti: "},
    {"polish", "cześć Vonk,", "dotyczące problemu lub opinii",
     "gra: ", "dla wersji: ", "napisz swój problem: ", "komentarz: ", "na poziom: ",
     "system operacyjny urządzenia: ", "producent urządzenia: ", "model urządzenia: "},
    {"portuguese", "ola Vonk,", "sobre questão ou feedback",
     "jogos: ", "para versão: ", "escreva seu problema: ", "Comente: ", "para nível: ",
     "sistema operacional do dispositivo: ", "fabricante do dispositivo: ", "modelo do dispositivo: "},
    {"russian", "привет Vonk,", "относительно вопроса или обратной связи",
     "игра: ", "для версии: ", "написать свой вопрос: ", "комментарий: ", "для уровня: ",
     "операционная система устройства: ", "производитель устройств: ", "модель устройства: "},
    {"spanish", "hola Vonk,", "con respecto a la cuestión o comentarios",
     "juego: ", "para la versión: ", "escribe tu problema: ", "comentario: ", "para el nivel: ",
     "sistema operativo del dispositivo: ", "fabricante del dispositivo: ", "modelo de dispositivo: "},
    {"swedish", "hej Vonk,", "angående problem eller feedback",
     "spel: ", "för version: ", "skriv din fråga: ", "kommentar: ", "för nivå: ",
     "enhetens operativsystem: ", "enhetstillverkare: ", "enhetsmodell: "},
    {"turkish", "merhaba Vonk,", "konu ile ilgili veya geribildirim",
     "oyun: ", "versiyon için: ", "Write Your Issue : ", "yorum Yap: ", "seviye için: ",
     "cihaz işletim sistemi: ", "cihaz üreticisi: ", "cihaz modeli: "},
    {"vietnamese", "xin chào Vonk,", "về vấn đề hoặc phản hồi",
     "trò chơi: ", "cho phiên bản: ", "viết vấn đề của bạn: ", "bình luận: ", "cho cấp độ: ",
     "hệ điều hành thiết bị: ", "nhà sản xuất thiết bị: ", "mô hình thiết bị: "},
    {"Chinesesimplified", "你好Vonk,", "关于问题或反馈",
     "游戏: ", "版本: ", "写下你的问题: ", "评论: ", "为水平: ",
     "设备操作系统: ", "设备制造商: ", "设备模型: "},
    {"Chinesetraditional", "你好Vonk,", "關於問題或反饋",
     "游戏: ", "版本: ", "写下你的问题: ", "評論: ", "為水平: ",
     "設備操作系統: ", "设备制造商: ", "設備模型: "},
    {"dutch", "hallo Vonk,", "over kwestie of feedback",
     "spel: ", "voor versie: ", "schrijf uw probleem op: ", "commentaar: ", "voor niveau: ",
     "apparaat besturingssysteem: ", "apparaatfabrikant: ", "apparaat model: "},
}};
// clang-format on

static_assert(std::ranges::equal(wordings, languages, {}, &Wording::key, &Language::key));

}  // namespace

FeedbackMail FeedbackMail::compose(std::string_view languge, std::string_view version, const DeviceDetails& details) {
    // The key must match exactly, case included: `Chinesesimplified` is found, while
    // `chinesesimplified` is not and gets the first row, English.
    const auto* found = std::ranges::find(wordings, languge, &Wording::key);
    const Wording& words = found == wordings.end() ? wordings.front() : *found;

    std::string body;
    // Both parts default to empty, so `line()` gives a blank line and `line(words.greeting)` a
    // text alone. The label `Device Model : ` with the value `X1` appends `Device Model : X1` and
    // a line feed.
    const auto line = [&body](std::string_view label = {}, std::string_view value = {}) {
        body.append(label).append(value).append("\n");
    };
    line(words.system, details.operatingSystem);
    line(words.manufacturer, details.manufacturer);
    line(words.model, details.model);
    line();
    line(words.greeting);
    line();
    line(words.game, "Brindlecove");
    line(words.version, version);
    line();
    // Issue and comment get no value, which leaves room for the player to write.
    line(words.issue);
    line(words.comment);
    // Appended without `line`, so the body ends right behind the label, with no line feed after
    // it.
    body += words.level;
    return {.subject = std::string(words.subject), .body = body};
}

// Expects the body as `compose` leaves it, with bare line feeds: a carriage return already there
// would be doubled.
std::string FeedbackMail::address(const Settings& settings) const {
    std::string copies;
    // The comma goes before each copy but the first: `a` and `b` give `a,b`, and no copies give an
    // empty `cc` value.
    for (const std::string& copy : settings.texts("feedback.copies")) copies += (copies.empty() ? "" : ",") + copy;

    // Mail wants a carriage return before every line feed.
    std::string lines;
    for (const char character : body) {
        // Only the return is added here, and the feed itself follows as an ordinary character. A
        // blank line, which is two feeds in a row, thus becomes return, feed, return, feed.
        if (character == '\n') lines += '\r';
        lines += character;
    }
    // Encoded once the line ends are final, so that returns and feeds are encoded too. Left plain,
    // an `&` in a device model would end the body early, and spaces and line ends are not valid in
    // a link.
    return "mailto:" + settings.text("feedback.recipient") + "?cc=" + copies + "&subject=" + percentEncode(subject) +
           "&body=" + percentEncode(lines);
}

}  // namespace brindlecove
