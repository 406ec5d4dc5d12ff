// Level 4's data: its state fields, its numbers, its item names, and the
// scripts of the play clip's labels.
#include "levels/level04/level04.hpp"

#include "platform/package_api.hpp"

namespace level04 {

namespace {

using platform::Clip;
using platform::DisplayObject;
using platform::Value;

// Item names in LanguageCode order (str3 1..25): items 1 to 15.
constexpr const char* kItemNames[25][15] = {
    {"Swipe Card", "Mobile", "Screw Driver", "Watch", "Digital Clue Board", "Fuse", "Fuse", "Analog Gears", "Analog Gears", "Lever", "Lever", "Power Switch", "Ladder", "Mobile", "Mobile"},
    {"بطاقة ممغنطة", "التليفون المحمول", "مفك براغي", "راقب", "مجلس فكرة الرقمية", "فتيل", "فتيل", "التروس التناظرية", "التروس التناظرية", "رافعة", "رافعة", "مفتاح التشغيل", "سلم", "التليفون المحمول", "التليفون المحمول"},
    {"carte magnétique", "mobile", "Tournevis", "regarder", "tableau des indices numériques", "fusible", "fusible", "engrenages analogiques", "engrenages analogiques", "levier", "levier", "interrupteur", "échelle", "mobile", "mobile"},
    {"Magnetstreifenkarte", "Handy, Mobiltelefon", "Schraubendreher", "sehen", "digitale Hinweistafel", "Sicherung", "Sicherung", "analoge Zahnräder", "analoge Zahnräder", "Hebel", "Hebel", "Stromschalter", "Leiter", "Handy, Mobiltelefon", "Handy, Mobiltelefon"},
    {"πατήστε την κάρτα", "κινητό", "κατσαβίδι", "ρολόι", "ψηφιακή πινακίδα", "ασφάλεια ηλεκτρική", "ασφάλεια ηλεκτρική", "αναλογικά εργαλεία", "αναλογικά εργαλεία", "μοχλός", "μοχλός", "διακόπτης ρεύματος", "σκάλα", "κινητό", "κινητό"},
    {"carta magnetica", "mobile", "Cacciavite", "orologio", "lavagna digitale", "fusibile", "fusibile", "ingranaggi analogici", "ingranaggi analogici", "leva", "leva", "interruttore di alimentazione", "scala", "mobile", "mobile"},
    {"Karta bezstykowa", "mobilny", "Śrubokręt", "zegarek", "cyfrowa tablica ze wskazówkami", "bezpiecznik", "bezpiecznik", "biegi analogowe", "biegi analogowe", "dźwignia", "dźwignia", "przycisk zasilania", "drabina", "mobilny", "mobilny"},
    {"cartão de furto", "Móvel", "Chave de fenda", "ver", "placa digital", "fusível", "fusível", "engrenagens analógicas", "engrenagens analógicas", "alavanca", "alavanca", "interruptor de alimentação", "escada", "Móvel", "Móvel"},
    {"карта смахивания", "мобильный", "отвертка", "часы", "цифровая доска для ключей", "предохранитель", "предохранитель", "аналоговые передачи", "аналоговые передачи", "рычаг", "рычаг", "выключатель", "лестница", "мобильный", "мобильный"},
    {"kaydırın kartı", "seyyar", "Tornavida", "izlemek", "dijital ipucu", "sigorta", "sigorta", "analog dişliler", "analog dişliler", "kaldıraç", "kaldıraç", "güç düğmesi", "merdiven", "seyyar", "seyyar"},
    {"刷卡", "移动", "螺丝刀", "看", "数字线索板", "保险丝", "保险丝", "模拟齿轮", "模拟齿轮", "杠杆", "杠杆", "开关;电源开关", "阶梯", "移动", "移动"},
    {"刷卡", "移動", "螺絲刀", "看", "數字線索板", "保險絲", "保險絲", "模擬齒輪", "模擬齒輪", "槓桿", "槓桿", "開關;電源開關", "階梯", "移動", "移動"},
    {"stryg kortet", "mobil", "skruetrækker", "holde øje", "digital ledetråd", "sikring", "sikring", "analoge gear", "analoge gear", "håndtag", "håndtag", "afbryderen", "stige", "mobil", "mobil"},
    {"スワイプカード", "モバイル", "ドライバー", "見る", "デジタル手がかり", "ヒューズ", "ヒューズ", "アナログギア", "アナログギア", "レバー", "レバー", "電源スイッチ", "はしご", "モバイル", "モバイル"},
    {"스 와이프 카드", "변하기 쉬운", "스크류 드라이버", "손목 시계", "디지털 단서 보드", "퓨즈", "퓨즈", "아날로그 기어", "아날로그 기어", "지렛대", "지렛대", "전원 스위치", "사다리", "변하기 쉬운", "변하기 쉬운"},
    {"kad sapu", "mudah alih", "pemandu skru", "menonton", "papan petunjuk digital", "sekering", "sekering", "gear analog", "gear analog", "tuil", "tuil", "suis kuasa", "tangga", "mudah alih", "mudah alih"},
    {"tarjeta electrónica", "móvil", "destornillador", "reloj", "tablero de pista digital", "fusible", "fusible", "engranajes analógicos", "engranajes analógicos", "palanca", "palanca", "interruptor de alimentación", "escalera", "móvil", "móvil"},
    {"Svep kort", "mobil", "skruvmejsel", "Kolla på", "digital ledtråd", "säkring", "säkring", "analoga växlar", "analoga växlar", "spak", "spak", "strömbrytare", "stege", "mobil", "mobil"},
    {"quẹt thẻ", "điện thoại di động", "Cái vặn vít", "đồng hồ đeo tay", "bảng đầu mối kỹ thuật số", "cầu chì", "cầu chì", "bánh răng tương tự", "bánh răng tương tự", "đòn bẩy", "đòn bẩy", "công tắc điện", "thang", "điện thoại di động", "điện thoại di động"},
    {"kaart vegen", "mobiel", "schroevendraaier", "kijk maar", "digitaal bord", "lont", "lont", "analoge versnellingen", "analoge versnellingen", "hefboom", "hefboom", "stroomschakelaar", "ladder", "mobiel", "mobiel"},
    {"přejeďte kartou", "mobilní, pohybliví", "šroubovák", "hodinky", "digitální vodítko deska", "pojistka", "pojistka", "analogové převody", "analogové převody", "páka", "páka", "vypínač", "žebřík", "mobilní, pohybliví", "mobilní, pohybliví"},
    {"स्वाइप कार्ड", "मोबाइल", "पेंचकस", "घड़ी", "डिजिटल क्लू बोर्ड", "फ्यूज", "फ्यूज", "एनालॉग गियर", "एनालॉग गियर", "उत्तोलक", "उत्तोलक", "पावर स्विच", "सीढ़ी", "मोबाइल", "मोबाइल"},
    {"รูดบัตร", "โทรศัพท์มือถือ", "ไขควง", "ดู", "เบาะแสดิจิตอล", "ฟิวส์", "ฟิวส์", "อะนาล็อกเกียร์", "อะนาล็อกเกียร์", "คันโยก", "คันโยก", "สวิตช์ไฟ", "กระได", "โทรศัพท์มือถือ", "โทรศัพท์มือถือ"},
    {"ellop kártya", "Mobil", "csavarhúzó", "néz", "digitális nyomtatott tábla", "biztosíték", "biztosíték", "analóg fogaskerekek", "analóg fogaskerekek", "fogantyú", "fogantyú", "hálózati kapcsoló", "létra", "Mobil", "Mobil"},
    {"kartu gesek", "ponsel", "Obeng", "menonton", "papan petunjuk digital", "sekering", "sekering", "gigi analog", "gigi analog", "tuas", "tuas", "saklar daya", "tangga", "ponsel", "ponsel"},
};

// Saved fields of level 4 beyond the ones every level keeps.
constexpr const char* kIntFields[] = {"puzzle59", "puzzle61",   "Gobj3",      "invcount",   "currst", "sttextvar",
                                      "sttextvar1", "sttextvar2", "sttextvar3", "LGobj1",   "LGobj2", "LGobj3"};
constexpr const char* kBooleanFields[] = {"Cplaced1", "Cplaced2"};

}  // namespace

Mgamecontainer4::Mgamecontainer4() {
  declareFields(kIntFields, kBooleanFields);

  // Each step adds 5.5 to an int: 5.
  progressStep = 5.5;
  progressFinalField = "puzzle12";
  musicName = "MsoundBg4";
  OverAllTime = 600;
  setItemNames(std::size(kItemNames[0]), [](int k, int item) { return kItemNames[k][item - 1]; });
  // The Fuses share one slot with a count, hidden while the slot is dragged.
  stackItems = {0, 6, 8};
  stackCountHidesInDrag = true;
  // The level card and the exit panel show the progress bar's share.
  pcountFromProgress = true;
  // The Watch and the Clue Board are looked at, never dragged.
  closeupItems = {{4, "iner1"}, {5, "iner2"}};
  // An item put back at the start of play does not show as selected.
  putBackCellFrame = 1;
  // Clearing the hint displays cuts the last effect sound.
  glowClearCutsSound = true;
  taskTexts = {"", "L4Task1", "L4Task2", "L4Task3"};
  taskRowsShown = {false, true, true, true};

  // The room's hint scan: hotspot numbers by hint index, never marked done.
  main1Arr = Value::array({"", "1", "2", "3", "6", "4", "5", "7"});
  main2Arr = Value::array({"", "zoom1", "zoom2", "zoom3", "zoom6", "zoom4", "zoom5", "zoom7"});
  seeHintArr = Value::array({""});
  for (int k = 1; k <= 23; ++k) seeHintArr.push(0);
  // The scan looks at the five hot spots the room shows; the socket's is
  // reached through its own rule.
  hotspotCount = 5;
  hintRooms = {"main1"};
  backPointerWhenNoHint = false;
  hintTextFrames = {{"zoom2", 1}, {"zoom3", 2}};
  handPaths = {{{"zoom1", 1}, 9},   {{"zoom3", 6}, 10},  {{"zoom6", 2}, 11},  {{"zoom6", 11}, 12},
               {{"zoom4", 14}, 13}, {{"zoom7", 12}, 15}, {{"main1", 13}, 17}, {{"main1", 3}, 18}};
  glideTime = 900;
  captionTime = 4000;

  scene("main1", [this] { main1Handler(); });
  scene("zoom1", [this] { zoom1Handler(); });
  scene("zoom2", [this] { zoom2Handler(); });
  scene("zoom3", [this] { zoom3Handler(); });
  scene("zoom4", [this] { zoom4Handler(); });
  scene("zoom5", [this] { enterZoom("main1"); });
  scene("zoom6", [this] { zoom6Handler(); });
  scene("zoom7", [this] { zoom7Handler(); });
  scene("zoom8", [this] { zoom8Handler(); });
  scene("iner1", [this] { iner1Handler(); });
  scene("iner2", [this] { iner2Handler(); });
}

}  // namespace level04

VORTALIS_PACKAGE(setup) {
  vortalis::registerLevelEngine(setup.classes(), setup.name());
  setup.clip<level04::Mgamecontainer4>("Mgamecontainer4");
}
