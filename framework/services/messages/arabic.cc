/*
 * Supplies the Arabic texts as compile-time data; no function here runs. kTexts holds the fixed
 * texts, and kArabic joins it with two patterns. The ltar_SA row of kTextSets refers to kArabic,
 * from which zk_LoadMessages copies the texts into the session and formats the patterns. The
 * strings are stored in reading order, but an editor with bidirectional display can show %s,
 * brackets and punctuation elsewhere on the line. Judge an edit by the stored order, not by where
 * a character appears on screen.
 */
#include "framework/services/messages/text_set.h"

namespace korvel {
namespace {

// The designators must follow the order in which ConstantTexts declares its members, or the
// initializer does not compile; a member left out does compile and takes its default.
// MSG_CONFIRMATION_CODE is empty, so AssignTexts keeps what the session already holds: after a
// Brazilian Portuguese load it stays Portuguese. VALUE_YES is one letter and VALUE_NO two, which
// makes two and four bytes in UTF-8, so neither fits in a single char. Months start with January
// and days with Sunday at index 0, so index 4 is May in one array and Thursday in the other.
constexpr ConstantTexts kTexts = {
    .VALUE_YES = "ن",
    .VALUE_NO = "لا",

    .MSG_INFO = "معلومة",
    .MSG_WARNING = "انذار",
    .MSG_DANGER = "تحذير",
    .MSG_SUCCESS = "نجاح",
    .MSG_ERROR = "خطأ",
    .MSG_YES = "نعم",
    .MSG_NO = "لا",
    .MSG_RESTART = "إعادة تشغيل",
    .MSG_OPEN_TICKET = "الدعم",
    .MSG_CANCEL = "إلغاء",
    .MSG_CONTINUE = "واصل",
    .MSG_OK = "موافق",
    .MSG_CONFIRM = "أكد",
    .MSG_CONTACT_SUPPORT = "الرجاء الاتصال ب Dastrel Sistemas",

    .MSG_LOADING_DATA = "Loading Data...",
    .MSG_INVALID = "غير صالح",
    .MSG_DATETYPE = "تاريخ",
    .MSG_WELCOME = "مرحبا ",
    .MSG_DELETE = "حذف",
    .MSG_USER = "مستخدم",
    .MSG_RESOURCE_IN_DEVELOPMENT = "المورد قيد التطوير",
    .MSG_UPLOAD_FAIL = "فشل تحميل الملف",

    .LAB_STATE_I = " [أدخل]",
    .LAB_STATE_E = " [تعديل]",
    .LAB_STATE_B = " [بحث]",

    .MSG_CONFIRM_DELETE = "تأكيد حذف السجل الحالي؟",
    .MSG_CONFIRM_DELETE_ALL = "هل تؤكد حذف جميع السجلات؟",
    .MSG_CONTINUE_REGISTERING = "هل تريد عمل تسجيل جديد؟",
    .MSG_SUCCESS_POST = "سجل تم حفظه بنجاح!",
    .MSG_SUCCESS_DELETE = "تم حذف التسجيل بنجاح!",
    .MSG_RECORDS = "سجل (سجلات)",
    .MSG_RECORD_NOT_FOUND = "لم يتم العثور على السجل!",
    .MSG_SELECT_VALID_RECORD = "اختر سجلاً صالحًا.",
    .MSG_TABLE_DO_NOT_EXIST = R"( غير موجود أو لا يحتوي على مفتاح أساسي (عدد صحيح)! "%s" الجدول)",
    .MSG_SEARCH_CONDICIONAL_AND = "شرط البحث: و",
    .MSG_SEARCH_CONDICIONAL_OR = "شرط البحث: أو",
    .MSG_FIELD_NAME_CODE = "ID",
    .MSG_FIELD_NAME_DESCRIPTION = "Description",

    .ARRAY_BASICS_FLD_ID_NAME = "CODIGO",
    .ARRAY_BASICS_FLD_DESCRIPTION_NAME = "DESCRICAO",
    .ARRAY_BASICS_FLD_ID_ALIAS = "CODE",
    .ARRAY_BASICS_FLD_DESCRIPTION_ALIAS = "DESCRIPTION",
    .ARRAY_BASICS_FLD_ID_LABEL = "CODE",
    .ARRAY_BASICS_FLD_DESCRIPTION_LABEL = "DESCRIPTION",

    .MSG_USER_DO_NOT_HAVE_ACCESS = "ليس لديك حق الوصول",
    .MSG_USER_SUPERIOR_PERMISSION = "إذن أعلى",
    .MSG_USER_RELEASE_PASSWORD = "كلمة المرور للإفراج",
    .MSG_NEW_USER_REGISTERED = "مستخدم جديد مسجل!",
    .MSG_COMPANY_SELECT = "اختر الشركة!",
    .MSG_COMPANY_USER_OTHER = "المستخدم ليس لديه حق الوصول إلى الشركة المختارة!",
    .MSG_ACCESS_TO = " ل",
    .MSG_ACCESS_INSERT_TO = " لإدخال",
    .MSG_ACCESS_EDIT_TO = " للتعديل",
    .MSG_ACCESS_DELETE_TO = " لحذف",
    .MSG_ACCESS_SEARCH_TO = " للبحث",
    .MSG_ACCESS_MOVE_TO = " للانتقال",

    .MSG_INVALID_LOGIN = "اسم مستخدم او كلمة مرور خاطئة",
    .MSG_INVALID_USER = "مستخدم غير صالح / غير مسجل",
    .MSG_INVALID_EMAIL = "بريد إلكتروني غير صحيح / غير مسجل",
    .MSG_INVALID_PASSWORD = "كلمة المرور غير صحيحة",
    .MSG_PASSWORD_RESET = "إعادة تعيين كلمة المرور",
    .MSG_PASSWORD_TEMP = ":كلمة السر المؤقتة الخاصة بك",
    .MSG_PASSWORD_TEMP_SENT = "تم إرسال كلمة المرور المؤقتة الخاصة بك إلى البريد الإلكتروني المقدم.",
    .MSG_REGISTER_NEW = "تسجيل جديد",
    .MSG_CONFIRMATION_CODE = {},
    .MSG_EMAIL_DO_NOT_REPLY = "لا ترد على هذا البريد الإلكتروني.",

    .MSG_VALIDATE_INVALID_EXISTS = "السجل موجود من قبل",
    .MSG_VALIDATE_BLANK_FIELD = "لايمكن ان يكون فارغا %s المجال",
    .MSG_VALIDATE_OR_BLANK_CONTENT = "أو فارغة",
    .MSG_VALIDATE_PASSWORD =
        "يجب أن تتكون كلمة المرور من 8 أحرف على الأقل ، وأن تحتوي على أحرف صغيرة وأحرف كبيرة وأرقام وأحرف "
        "خاصة",
    .MSG_VALIDATE_LENGTH_MIN = "(%s  أنت دخلت فقط ) حرف %s أدخل على الأقل ",
    .MSG_VALIDATE_LENGTH_MAX = "( %s لقد أدخلت) حرف %s أدخل كحد أقصى ",

    .MSG_BUGERROR_REGISTER_REQUEST = "فشل في طلب التسجيل!",
    .MSG_BUGERROR_REGISTER_IN_USE = "تحرير السجل. حفظ أو إلغاء العملية. ",
    .MSG_BUGERROR_COM_SERVER_FAIL = "فشل في الاتصال بخادم قاعدة البيانات",
    .MSG_BUGERROR_MENU_DO_NOT_EXIST = "<br><hr>ربما لم يتم تنفيذ الخيار بعد.<br><br><strong>نصيحة</strong>",
    .MSG_BUGERROR_MAX_TAB_OPENED = "Max. of open Tabs( %s ). Close one or more to open others!",
    .MSG_BUGERROR_WITHOUT_PARENT_TO_SHOW =
        "zk_AddFormFrameInTab without indicating a component to receive the form",
    .MSG_BUGERROR_POST = "فشل في حفظ السجل.",
    .MSG_BUGERROR_INVALID_CONTENT = "أدخل المحتوى الصحيح للمجال!",
    .MSG_BUGERROR_PK_SEQUENCE = "فشل إنشاء تسلسلي",
    .MSG_BUGERROR_OPEN_QUERY = "فشل في فتح الاستعلام",
    .MSG_BUGERROR_CLOSE_QUERY = "فشل في إغلاق الاستعلام",
    .MSG_BUGERROR_DEFAULT_SQL_STATMENT =
        "لم يتم تعريفه في عند إنشاء النموذج الموروث. <strong> %s </strong> بيان SQL لـ",
    .MSG_BUGERROR_CONTENT_MUST_BE_NUMERIC = "يجب أن يكون محتوى البحث رقمي",
    .MSG_BUGERROR_INVALID_SEARCH_OPERATOR = "المشغل غير مسموح به لهذا النوع من المجال.",
    .MSG_BUGERROR_INCOMPATIBLE_SGBD =
        R"(غير متوافق مع نظام إدارة قواعد البيانات (DBMS) الخاص بك! "%s" إرجاع المهمة)",
    .MSG_BUGERROR_FOREIGN_KEY_DELETE = "حذف المفتاح الخارجي.",

    .MSG_DATE_INTERVALS_TODAY = "اليوم",
    .MSG_DATE_INTERVALS_YESTERDAY = "الامس",
    .MSG_DATE_INTERVALS_BEFORE_YESTERDAY = "قبل أمس",
    .MSG_DATE_INTERVALS_TOMORROW = "غدا",
    .MSG_DATE_INTERVALS_AFTER_TOMORROW = "بعد غد",
    .MSG_DATE_INTERVALS_THIS_WEEK = "هذا الاسبوع",
    .MSG_DATE_INTERVALS_LAST_WEEK = "الاسبوع الماضي",
    .MSG_DATE_INTERVALS_NEXT_WEEK = "الاسبوع المقبل",
    .MSG_DATE_INTERVALS_THIS_FORTNIGHT = "هذا الأسبوعين",
    .MSG_DATE_INTERVALS_LAST_FORTNIGHT = "الاسبوعين الماضيين",
    .MSG_DATE_INTERVALS_NEXT_FORTNIGHT = "الأسبوعين التاليين",
    .MSG_DATE_INTERVALS_THIS_MONTH = "هذا الشهر",
    .MSG_DATE_INTERVALS_LAST_MONTH = "الشهر الماضي",
    .MSG_DATE_INTERVALS_NEXT_MONTH = "الشهر القادم",
    .MSG_DATE_INTERVALS_THIS_BIMESTER = "في هذه الشهرين",
    .MSG_DATE_INTERVALS_THIS_QUARTER = "ثلاث أشهر",
    .MSG_DATE_INTERVALS_THIS_SEMESTER = "ستة أشهر",
    .MSG_DATE_INTERVALS_THIS_YEAR = "هذه السنة",
    .MSG_DATE_INTERVALS_LAST_YEAR = "السنة الماضية",
    .MSG_DATE_INTERVALS_ALL = "معالجة الكل",
    .MSG_DATE_INTERVALS_ALL_UNTIL_TODAY = "معالجة الكل: حتى اليوم",

    .MNU_BASICS = "الأساسيات",
    .MNU_MOVEMENT = "حركة",
    .MNU_REPORT = "تقارير",
    .MNU_TOOLS = "أدوات",
    .MNU_TOOLS_USERS = "أعضاء",
    .MNU_TOOLS_SETTINGS = "إعدادات",
    .MNU_TOOLS_VERSIONS = "إصدارات",
    .MNU_TOOLS_UPDATE = "سجل التحديثات",
    .MNU_OTHERS = "الآخرين",
    .MNU_OTHERS_TRAINNING = "التدريبات",
    .MNU_OTHERS_SUPPORT = "الدعم",
    .MNU_OTHERS_VIDEOS = "فيديو",
    .MNU_OTHERS_GENERAL_INFO = "معلومات عامة",
    .MNU_OTHERS_OPEN_TICKET = "افتح تذكرة",

    .ARRAY_MONTH_NAMES = {"يناير", "فبراير", "مارس", "أبريل", "ماي", "يونيو", "يوليوز", "غشت", "شتنبر",
                          "اكتوبر", "نونمبر", "دجنبر"},
    .ARRAY_WEEKEND_NAMES = {"الأحد", "الاثنين", "الثلاثاء", "الأربعاء", "الخميس", "الجمعة", "السبت"},
};

}  // namespace

// invalid_value takes both answers from the session: with the VALUE_YES and VALUE_NO above,
// Compose returns "فقط ن أو لا صالح". That works because zk_LoadMessages copies the texts before
// it composes; in the other order the message would name the previous language's answers. The
// field names yes, no and error are the ones that Compose passes, so they stay in Latin letters
// and are never translated. In cannot_delete only {error} is replaced, and both %s remain. The two
// adjacent literals form one string, so the space that ends the first one separates two words.
constexpr TextSet kArabic = {
    .texts = kTexts,
    .invalid_value = "فقط {yes} أو {no} صالح",
    .cannot_delete =
        "حذف التسجيل( %s )\r\nهناك حركة مع هذا السجل( cód.%s ) \r\nفي الجدول: {error}\r\n\r\nالاستبعاد غير "
        "مسموح به.",
};

}  // namespace korvel
