#include "framework/services/messages/text_set.h"

namespace korvel {
namespace {

constexpr ConstantTexts kTexts = {
    .VALUE_YES = "E",
    .VALUE_NO = "H",

    .MSG_INFO = "Bilgi",
    .MSG_WARNING = "Uyarı",
    .MSG_DANGER = "Dikkat",
    .MSG_SUCCESS = "Başarı",
    .MSG_ERROR = "Hata",
    .MSG_YES = "Evet",
    .MSG_NO = "Hayır",
    .MSG_RESTART = "Tekrar başlat",
    .MSG_OPEN_TICKET = "Destek",
    .MSG_CANCEL = "İptal",
    .MSG_CONTINUE = "Devam",
    .MSG_OK = "Tamam",
    .MSG_CONFIRM = "Onayla",
    .MSG_CONTACT_SUPPORT = "Lütfen iletişim kurunDastrel Sistemas",

    .MSG_LOADING_DATA = "Loading Data...",
    .MSG_INVALID = "Geçersiz",
    .MSG_DATETYPE = "Tarih",
    .MSG_WELCOME = "Hoş Geldiniz",
    .MSG_DELETE = "Sil",
    .MSG_USER = "Kullanıcı",
    .MSG_RESOURCE_IN_DEVELOPMENT = "Geliştirmede Kaynak.",
    .MSG_UPLOAD_FAIL = "Dosya yüklenemedi",

    .LAB_STATE_I = " [insert]",
    .LAB_STATE_E = " [edit]",
    .LAB_STATE_B = " [search]",

    .MSG_CONFIRM_DELETE = "Kayıt Silmeyi Onaylayın?",
    .MSG_CONFIRM_DELETE_ALL = "Tüm Kayıtları Silmeyi Onayla?",
    .MSG_CONTINUE_REGISTERING = "Yeni bir kayıt yapmak istiyor musunuz?",
    .MSG_SUCCESS_POST = "Kayıt Başarıyla Kaydedildi!",
    .MSG_SUCCESS_DELETE = "Kayıt Başarıyla Silindi!",
    .MSG_RECORDS = "kayıt(lar)",
    .MSG_RECORD_NOT_FOUND = "Kayıt bulunamadı!",
    .MSG_SELECT_VALID_RECORD = "Lütfen geçerli bir kayıt seçin.",
    .MSG_TABLE_DO_NOT_EXIST =
        R"("%s" tablosu mevcut değil <br>veya Birincil Anahtara (integer) sahip değil!)",
    .MSG_SEARCH_CONDICIONAL_AND = "Ara. Koşul E",
    .MSG_SEARCH_CONDICIONAL_OR = "Ara. VEYA koşul",
    .MSG_FIELD_NAME_CODE = "Kod",
    .MSG_FIELD_NAME_DESCRIPTION = "Açıklama",

    .ARRAY_BASICS_FLD_ID_NAME = "CODIGO",
    .ARRAY_BASICS_FLD_DESCRIPTION_NAME = "DESCRICAO",
    .ARRAY_BASICS_FLD_ID_ALIAS = "KOD",
    .ARRAY_BASICS_FLD_DESCRIPTION_ALIAS = "TANIM",
    .ARRAY_BASICS_FLD_ID_LABEL = "KOD",
    .ARRAY_BASICS_FLD_DESCRIPTION_LABEL = "TANIM",

    .MSG_USER_DO_NOT_HAVE_ACCESS = "Erişiminiz yok",
    .MSG_USER_SUPERIOR_PERMISSION = "Üstün İzin",
    .MSG_USER_RELEASE_PASSWORD = "Şifreyi Serbest Bırak",
    .MSG_NEW_USER_REGISTERED = "Yeni Kullanıcı Kayıtlı!",
    .MSG_COMPANY_SELECT = "Lütfen bir şirket seçin!",
    .MSG_COMPANY_USER_OTHER = "Kullanıcının seçilen şirkete erişimi yok",
    .MSG_ACCESS_TO = "bir ",
    .MSG_ACCESS_INSERT_TO = " KAYIT için ",
    .MSG_ACCESS_EDIT_TO = "DE????KL???",
    .MSG_ACCESS_DELETE_TO = "?uradan S?L",
    .MSG_ACCESS_SEARCH_TO = "Arama",
    .MSG_ACCESS_MOVE_TO = "TA?I",

    .MSG_INVALID_LOGIN = "Geçersiz kullanıcı / şifre",
    .MSG_INVALID_USER = "Geçersiz kullanıcı / Kayıtlı değil",
    .MSG_INVALID_EMAIL = "Geçersiz e-posta / Kayıtlı değil",
    .MSG_INVALID_PASSWORD = "Geçersiz parola",
    .MSG_PASSWORD_RESET = "ŞİFREYİ SIFIRLA",
    .MSG_PASSWORD_TEMP = "Geçici parolanız:",
    .MSG_PASSWORD_TEMP_SENT = "Geçici şifreniz girdiğiniz e-posta adresine gönderildi.",
    .MSG_REGISTER_NEW = "YENİ KAYIT",
    .MSG_CONFIRMATION_CODE = {},
    .MSG_EMAIL_DO_NOT_REPLY = "Bu e-postayı yanıtlamayın.",

    .MSG_VALIDATE_INVALID_EXISTS = "Kayıt zaten var.",
    .MSG_VALIDATE_BLANK_FIELD = {},
    .MSG_VALIDATE_OR_BLANK_CONTENT = "veya boş",
    .MSG_VALIDATE_PASSWORD =
        "Parola en az 8 karakter uzunluğunda olmalı, küçük harf, büyük harf, sayı ve özel karakterler "
        "içermelidir",
    .MSG_VALIDATE_LENGTH_MIN = "En az %s karakter girin (sadece %s girdiniz)",
    .MSG_VALIDATE_LENGTH_MAX = "Maksimum %s karakter girin ( %s girdiniz)",

    .MSG_BUGERROR_REGISTER_REQUEST = "Kayıt isteği başarısız oldu!",
    .MSG_BUGERROR_REGISTER_IN_USE = "Kayıt düzenleme. İşlemi kaydedin veya iptal edin. ",
    .MSG_BUGERROR_COM_SERVER_FAIL = "Veritabanı Sunucusu ile iletişim kurulamadı",
    .MSG_BUGERROR_MENU_DO_NOT_EXIST =
        "<strong>İPUCU</strong><br><hr>Belki bu seçenek henüz uygulanmamıştır.<br><br>",
    .MSG_BUGERROR_MAX_TAB_OPENED =
        "Maks. açık Sekme sayısı( %s ). Diğer(ler)i açmak için bir veya daha fazlasını kapatın!",
    .MSG_BUGERROR_WITHOUT_PARENT_TO_SHOW = "Formu alacak bir bileşen belirtmeden zk_AddFormFrameInTab",
    .MSG_BUGERROR_POST = "Kayıt kaydedilemedi.",
    .MSG_BUGERROR_INVALID_CONTENT = "Alanın içeriğini doğru girin!",
    .MSG_BUGERROR_PK_SEQUENCE = "Sıralı oluşturulamadı",
    .MSG_BUGERROR_OPEN_QUERY = "Sorgu açılamadı",
    .MSG_BUGERROR_CLOSE_QUERY = "Sorgu kapatılamadı",
    .MSG_BUGERROR_DEFAULT_SQL_STATMENT =
        "<strong> %s </strong> için sql deyimi, devralınan formun oluşturulmasında tanımlanmadı.",
    .MSG_BUGERROR_CONTENT_MUST_BE_NUMERIC = "Arama içeriği sayısal olmalıdır",
    .MSG_BUGERROR_INVALID_SEARCH_OPERATOR = "Operatöre bu tip alan için izin verilmez.",
    .MSG_BUGERROR_INCOMPATIBLE_SGBD = R"("%s" döndürme işlevi VTYS'niz ile uyumlu değil!)",
    .MSG_BUGERROR_FOREIGN_KEY_DELETE = "Yabancı anahtarın silinmesi.",

    .MSG_DATE_INTERVALS_TODAY = "Bugün",
    .MSG_DATE_INTERVALS_YESTERDAY = "Dün",
    .MSG_DATE_INTERVALS_BEFORE_YESTERDAY = "Dünden Önce",
    .MSG_DATE_INTERVALS_TOMORROW = "Yarın",
    .MSG_DATE_INTERVALS_AFTER_TOMORROW = "Yarından Sonra",
    .MSG_DATE_INTERVALS_THIS_WEEK = "Bu Hafta",
    .MSG_DATE_INTERVALS_LAST_WEEK = "Geçen hafta",
    .MSG_DATE_INTERVALS_NEXT_WEEK = "Gelecek Hafta",
    .MSG_DATE_INTERVALS_THIS_FORTNIGHT = "Bu İki Hafta",
    .MSG_DATE_INTERVALS_LAST_FORTNIGHT = "Geçmiş İki Hafta",
    .MSG_DATE_INTERVALS_NEXT_FORTNIGHT = "Önümüzdeki İki Hafta",
    .MSG_DATE_INTERVALS_THIS_MONTH = "Bu Ay",
    .MSG_DATE_INTERVALS_LAST_MONTH = "Geçen Ay",
    .MSG_DATE_INTERVALS_NEXT_MONTH = "Gelecek Ay",
    .MSG_DATE_INTERVALS_THIS_BIMESTER = "Bu Bimester'de",
    .MSG_DATE_INTERVALS_THIS_QUARTER = "Bu Çeyrek",
    .MSG_DATE_INTERVALS_THIS_SEMESTER = "Bu Dönemde",
    .MSG_DATE_INTERVALS_THIS_YEAR = "Bu Yıl",
    .MSG_DATE_INTERVALS_LAST_YEAR = "Geçen yıl",
    .MSG_DATE_INTERVALS_ALL = "Tümünü İşle",
    .MSG_DATE_INTERVALS_ALL_UNTIL_TODAY = "Tümünü İşle: Bugüne Kadar",

    .MNU_BASICS = "TEMELLER",
    .MNU_MOVEMENT = "HAREKET",
    .MNU_REPORT = "RAPORLAR",
    .MNU_TOOLS = "ARAÇLAR",
    .MNU_TOOLS_USERS = "Kullanıcılar",
    .MNU_TOOLS_SETTINGS = "AYARLAR",
    .MNU_TOOLS_VERSIONS = "SÜRÜMLER",
    .MNU_TOOLS_UPDATE = "Güncelleme Günlüğü",
    .MNU_OTHERS = "DİĞERLER",
    .MNU_OTHERS_TRAINNING = "Eğitimler",
    .MNU_OTHERS_SUPPORT = "DESTEK",
    .MNU_OTHERS_VIDEOS = "VİDEOLAR",
    .MNU_OTHERS_GENERAL_INFO = "GENEL BİLGİ",
    .MNU_OTHERS_OPEN_TICKET = "Bilet Aç",

    .ARRAY_MONTH_NAMES = {"Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran", "Temmuz", "Ağustos", "Eylül",
                          "Ekim", "Kasım", "Aralık"},
    .ARRAY_WEEKEND_NAMES = {"Pazar", "Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi"},
};

}  // namespace

constexpr TextSet kTurkish = {
    .texts = kTexts,
    .invalid_value = "Girilen içerik geçersiz.",
    .cannot_delete =
        "Kayıt Silme( %s )\r\nBu kayıtta hareket var( kod.%s ) \r\ntabloda:{error}\r\n\r\nHariç tutmaya izin "
        "verilmez.",
};

}  // namespace korvel
