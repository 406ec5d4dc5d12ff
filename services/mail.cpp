// The feedback mail's texts: the subject and the body for the player's
// language, with the game's name and version. The mail link itself is built
// from them by the senders.
#include <array>
#include <string>

#include "shell/game_shell.hpp"

namespace vortalis {

namespace {

// One language's set of labels. The rows of kMailTexts are filled by position, so the order of
// these fields must match the order of the strings in each row; a field moved or inserted here
// shifts the texts without any error, since all of them have the same type. The pointers refer to
// string literals, which live for the whole run.
struct MailTexts {
  // The key that ContactDetails compares with Language. It must be spelled exactly as the rest of
  // the game spells it, so codes such as "chineses", "chineseT" and "thailand" are not to be
  // tidied in the table alone.
  const char* language;
  // Opens the body and is followed by one empty line.
  const char* greeting;
  const char* gameLabel;
  const char* versionLabel;
  // Stands on a line of its own with nothing appended, unlike the game and version labels, which
  // are followed by a value.
  const char* issueLabel;
  const char* levelLabel;
  const char* commentLabel;
  // Copied alone into subj; it does not appear in the body.
  const char* subject;
  // This label and the two after it are used in MySpecs only, not in MyMess.
  const char* osLabel;
  const char* manufacturerLabel;
  const char* modelLabel;
};

// One row per language code; every label keeps its blanks.
constexpr std::array<MailTexts, 25> kMailTexts = {{
    {"english", "Hello Quenlo,", "Game: ", "For Version: ", "Write Your Issue : ", "For Level: ", "Comment : ", "Regarding Issue/Feedback", "Device OS : ", "Device Manufacturer : ", "Device Model : "},
    {"arabic", "مرحبا Quenlo,", "لعبه: ", "للإصدار: ", "اكتب مشكلتك : ", "للمستوى: ", "تعليق : ", "فيما يتعلق بمسألة أو ردود الفعل", "نظام تشغيل الجهاز : ", "الشركة المصنعة للجهاز : ", "طراز الجهاز : "},
    {"french", "bonjour Quenlo,", "Jeu: ", "pour la version: ", "écrire votre problème: ", "pour le niveau: ", "commentaire: ", "concernant le problème ou les commentaires", "système d'exploitation de l'appareil : ", "Fabricant de l'appareil : ", "Modèle d'appareil : "},
    {"german", "Hallo Quenlo,", "Spiel: ", "für Version: ", "schreibe dein Problem: ", "für das Niveau: ", "Kommentar: ", "in Bezug auf Problem oder Feedback", "Geräte-OS: ", "Gerätehersteller: ", "Gerätemodell: "},
    {"greek", "Γεια σας Quenlo,", "παιχνίδι: ", "για έκδοση: ", "γράψτε το πρόβλημά σας: ", "για επίπεδο: ", "σχόλιο: ", "σχετικά με την έκδοση ή την ανατροφοδότηση", "OS:", "κατασκευαστή συσκευών: ", "μοντέλο συσκευής: "},
    {"italian", "ciao Quenlo,", "gioco: ", "per versione: ", "scrivi il tuo problema: ", "per livello: ", "commento: ", "per quanto riguarda la questione o il feedback", "Sistema operativo del dispositivo: ", "produttore del dispositivo: ", "Modello del dispositivo: "},
    {"polish", "Witaj Quenlo,", "gra: ", "dla wersji: ", "napisz swój problem: ", "na poziom: ", "komentarz: ", "dotyczące problemu lub opinii", "System operacyjny:", "producent urządzenia: ", "model urządzenia: "},
    {"portuguese", "ola Quenlo,", "jogos: ", "para versão: ", "escreva seu problema: ", "para nível: ", "Comente: ", "Em relação à questão / feedback", "SO do dispositivo: ", "fabricante do dispositivo: ", "modelo do dispositivo: "},
    {"russian", "привет Quenlo,", "игра: ", "для версии: ", "написать свой вопрос: ", "для уровня: ", "комментарий: ", "относительно вопроса или обратной связи", "ОС устройства: ", "производитель устройств: ", "модель устройства: "},
    {"turkish", "merhaba Quenlo,", "oyun: ", "versiyon için: ", "Sorunu Yaz: ", "seviye için: ", "yorum Yap: ", "Sayı / Geri Bildirim", "Cihaz işletim sistemi:", "cihaz üreticisi: ", "cihaz modeli: "},
    {"chineses", "你好Quenlo,", "游戏: ", "版本: ", "写下你的问题: ", "为水平: ", "评论: ", "关于问题或反馈", "设备OS： ", "设备制造商: ", "设备模型: "},
    {"chineseT", "你好Quenlo,", "游戏: ", "版本: ", "写下你的问题: ", "為水平: ", "評論: ", "關於問題或反饋", "設備OS： ", "设备制造商: ", "設備模型: "},
    {"danish", "Hello Quenlo,", "spil: ", "for version: ", "skriv dit problem: ", "for niveau: ", "kommentar: ", "vedrørende spørgsmål eller feedback", "enhed os: ", "enhed producent: ", "enhedsmodel: "},
    {"japanese", "こんにちはQuenlo,", "ゲーム: ", "バージョン: ", "あなたの問題を書く: ", "レベルの: ", "コメント: ", "問題やフィードバックに関して", "デバイスのOS：", "デバイスメーカー: ", "デバイスモデル: "},
    {"korean", "안녕하십니까?,", "경기: ", "버전: ", "문제를 적어 라.: ", "수준: ", "논평: ", "문제 또는 피드백 관련", "장치 운영 체제 : ", "장치 제조업체: ", "장치 모델: "},
    {"malay", "hello Quenlo,", "permainan: ", "untuk versi: ", "tulis isu anda: ", "untuk tahap: ", "komen: ", "mengenai isu atau maklum balas", "peranti os: ", "pengeluar peranti: ", "model peranti: "},
    {"spanish", "hola Quenlo,", "juego: ", "para la versión: ", "escribe tu problema: ", "para el nivel: ", "comentario: ", "con respecto a la cuestión o comentarios", "dispositivo os: ", "fabricante del dispositivo: ", "modelo de dispositivo: "},
    {"swedish", "hej Quenlo,", "spel: ", "för version: ", "skriv din fråga: ", "för nivå: ", "kommentar: ", "angående problem eller feedback", "enhet os:", "enhetstillverkare: ", "enhetsmodell: "},
    {"vietnamese", "xin chào Quenlo,", "trò chơi: ", "cho phiên bản: ", "viết vấn đề của bạn: ", "cho cấp độ: ", "bình luận: ", "về vấn đề hoặc phản hồi", "thiết bị os:", "nhà sản xuất thiết bị: ", "mô hình thiết bị: "},
    {"dutch", "hallo Quenlo,", "spel: ", "voor versie: ", "schrijf uw probleem op: ", "voor niveau: ", "commentaar: ", "over kwestie of feedback", "apparaat os:", "apparaatfabrikant: ", "apparaat model: "},
    {"czech", "ahoj Quenlo,", "hra: ", "pro verzi: ", "napište svůj problém: ", "pro úroveň: ", "komentář: ", "týkající se problému nebo zpětné vazby", "zařízení os:", "výrobce zařízení: ", "model zařízení: "},
    {"hindi", "हैलो Quenlo,", "खेल: ", "संस्करण के लिए: ", "अपना अंक लिखें:", "स्तर के लिए: ", "टिप्पणी : ", "समस्या / प्रतिक्रिया के संबंध में", "डिवाइस ओएस:", "डिवाइस निर्माता: ", "डिवाइस का मॉडल : "},
    {"thailand", "สวัสดี Quenlo,", "เกม: ", "สำหรับเวอร์ชั่น: ", "เขียนปัญหาของคุณ:", "สำหรับระดับ: ", "ความคิดเห็น: ", "เกี่ยวกับปัญหา / ข้อเสนอแนะ", "อุปกรณ์ OS: ", "ผู้ผลิตอุปกรณ์: ", "รุ่นอุปกรณ์: "},
    {"hungarian", "szia quenlo,", "Játszma, meccs: ", "verzióhoz: ", "Írja ki kérdését: ", "Szintre: ", "Megjegyzés: ", "A kiadásról / visszajelzésről", "Eszköz operációs rendszer: ", "Készülék gyártója: ", "Eszközmodell: "},
    {"indonesia", "halo quenlo,,", "Permainan: ", "untuk versi: ", "Tulis Masalah Anda: ", "Untuk Level: ", "Komentar: ", "Mengenai Masalah / Umpan Balik", "OS Perangkat: ", "Produsen perangkat: ", "Model Perangkat: "},
}};

}  // namespace

// Fills GameName, subj, MyMess and MySpecs for the current Language. It reads version, MyOS,
// MyManufacturer and MyModel as they are now, so these must be set before the call, and a change
// of any of them or of the language needs another call before the texts are used.
void GameShell::ContactDetails() {
  // Stays null when no row matches, which is how an unknown language is told apart from a found
  // one.
  const MailTexts* row = nullptr;
  // The loop runs through the whole table, so if two rows had the same code the later one would
  // win. The codes are distinct now, so at most one row matches.
  for (const MailTexts& t : kMailTexts)
    if (Language == t.language) row = &t;
  // A language outside the table keeps the texts of the previous call.
  if (!row) return;
  // Set before the body is built, because MyMess puts it after the game label.
  GameName = "Vortalis";
  subj = row->subject;
  // The first label is turned into a std::string because two plain character pointers cannot be
  // added. Nothing is put between a label and its value, so the blank has to come from the label:
  // in English, with version 1.2, the third line of text reads "For Version: 1.2". The body ends
  // right after the comment label.
  MyMess = std::string(row->greeting) + "\n\n" + row->gameLabel + GameName + "\n" + row->versionLabel + version +
           "\n\n" + row->issueLabel + "\n" + row->levelLabel + "\n" + row->commentLabel;
  // Built last because it ends with the whole of MyMess: three lines about the device, one empty
  // line, then the body that starts with the greeting. A caller that uses MySpecs therefore must
  // not add MyMess again.
  MySpecs = std::string(row->osLabel) + MyOS + "\n" + row->manufacturerLabel + MyManufacturer + "\n" +
            row->modelLabel + MyModel + "\n\n" + MyMess;
}

}  // namespace vortalis
