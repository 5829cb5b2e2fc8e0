#include "framework/services/messages/text_set.h"

namespace korvel {
namespace {

constexpr ConstantTexts kTexts = {
    .VALUE_YES = "д",
    .VALUE_NO = "н",

    .MSG_INFO = "Информация",
    .MSG_WARNING = "Предупреждение",
    .MSG_DANGER = "Осторожно",
    .MSG_SUCCESS = "Успех",
    .MSG_ERROR = "Ошибка",
    .MSG_YES = "Да",
    .MSG_NO = "Нет",
    .MSG_RESTART = "Рестарт",
    .MSG_OPEN_TICKET = "Служба поддержки",
    .MSG_CANCEL = "Отменить",
    .MSG_CONTINUE = "Продолжить",
    .MSG_OK = "Хорошо",
    .MSG_CONFIRM = "Подтвердить",
    .MSG_CONTACT_SUPPORT = "Свяжитесь с Dastrel Sistemas",

    .MSG_LOADING_DATA = "Loading Data...",
    .MSG_INVALID = "Недействительным",
    .MSG_DATETYPE = "Дата",
    .MSG_WELCOME = "Добро пожаловать",
    .MSG_DELETE = "Удалить",
    .MSG_USER = "Пользователь",
    .MSG_RESOURCE_IN_DEVELOPMENT = "Ресурс в разработке.",
    .MSG_UPLOAD_FAIL = "Ошибка загрузки файла",

    .LAB_STATE_I = " [insert]",
    .LAB_STATE_E = " [edit]",
    .LAB_STATE_B = " [search]",

    .MSG_CONFIRM_DELETE = "Подтвердить удаление текущей записи?",
    .MSG_CONFIRM_DELETE_ALL = "Подтверждаете ли вы удаление всех записей?",
    .MSG_CONTINUE_REGISTERING = "Вы хотите произвести новую регистрацию?",
    .MSG_SUCCESS_POST = "Запись успешно сохранена!",
    .MSG_SUCCESS_DELETE = "Запись успешно удалена! ",
    .MSG_RECORDS = "rec(s)",
    .MSG_RECORD_NOT_FOUND = "Запись не найдена!",
    .MSG_SELECT_VALID_RECORD = "Выбрать действительную запись.",
    .MSG_TABLE_DO_NOT_EXIST = R"(Таблица "%s" не существует или не имеет первичного ключа (целого числа)!)",
    .MSG_SEARCH_CONDICIONAL_AND = "Условие поиска: И",
    .MSG_SEARCH_CONDICIONAL_OR = "Условие поиска: ИЛИ",
    .MSG_FIELD_NAME_CODE = "ID",
    .MSG_FIELD_NAME_DESCRIPTION = "Описание",

    .ARRAY_BASICS_FLD_ID_NAME = "CODIGO",
    .ARRAY_BASICS_FLD_DESCRIPTION_NAME = "DESCRICAO",
    .ARRAY_BASICS_FLD_ID_ALIAS = "КОД",
    .ARRAY_BASICS_FLD_DESCRIPTION_ALIAS = "ОПИСАНИЕ",
    .ARRAY_BASICS_FLD_ID_LABEL = "КОД",
    .ARRAY_BASICS_FLD_DESCRIPTION_LABEL = "ОПИСАНИЕ",

    .MSG_USER_DO_NOT_HAVE_ACCESS = "У вас нет доступа",
    .MSG_USER_SUPERIOR_PERMISSION = "Высшее разрешение",
    .MSG_USER_RELEASE_PASSWORD = "Пароль для выпуска",
    .MSG_NEW_USER_REGISTERED = "Зарегистрирован новый пользователь!",
    .MSG_COMPANY_SELECT = "Выберите компанию!",
    .MSG_COMPANY_USER_OTHER = "У пользователя нет доступа к выбранной компании",
    .MSG_ACCESS_TO = "к",
    .MSG_ACCESS_INSERT_TO = "ВСТАВИТЬ",
    .MSG_ACCESS_EDIT_TO = "редактировать",
    .MSG_ACCESS_DELETE_TO = "УДАЛИТЬ",
    .MSG_ACCESS_SEARCH_TO = "ПОИСКАТЬ",
    .MSG_ACCESS_MOVE_TO = "ПЕРЕМЕСТИТЬ",

    .MSG_INVALID_LOGIN = "Неверный пользователь / пароль",
    .MSG_INVALID_USER = "Недействительный пользователь / Не зарегистрирован",
    .MSG_INVALID_EMAIL = "Неверный адрес электронной почты / Не зарегистрирован",
    .MSG_INVALID_PASSWORD = "Неверный пароль",
    .MSG_PASSWORD_RESET = "СБРОС ПАРОЛЯ",
    .MSG_PASSWORD_TEMP = "Ваш временный пароль:",
    .MSG_PASSWORD_TEMP_SENT = "Ваш временный пароль был отправлен на указанный адрес электронной почты.",
    .MSG_REGISTER_NEW = "НОВЫЙ РЕГИСТР",
    .MSG_CONFIRMATION_CODE = {},
    .MSG_EMAIL_DO_NOT_REPLY = "Не отвечать на это письмо.",

    .MSG_VALIDATE_INVALID_EXISTS = "«Запись уже существует».",
    .MSG_VALIDATE_BLANK_FIELD = {},
    .MSG_VALIDATE_OR_BLANK_CONTENT = "или пусто",
    .MSG_VALIDATE_PASSWORD =
        "Пароль должен состоять минимум из 8 символов, содержать строчные и прописные буквы, цифры и "
        "специальные символы",
    .MSG_VALIDATE_LENGTH_MIN = "Введите не менее %s символов (вы ввели только %s)",
    .MSG_VALIDATE_LENGTH_MAX = "Введите максимум %s символов (вы ввели %s)",

    .MSG_BUGERROR_REGISTER_REQUEST = "Ошибка запроса регистрации!",
    .MSG_BUGERROR_REGISTER_IN_USE = "Редактирование записи. Сохраните или отмените операцию. ",
    .MSG_BUGERROR_COM_SERVER_FAIL = "Не удалось связаться с сервером базы данных",
    .MSG_BUGERROR_MENU_DO_NOT_EXIST =
        "<strong> СОВЕТ </strong> <br> <hr> Возможно, опция еще не реализована. <br> <br>",
    .MSG_BUGERROR_MAX_TAB_OPENED =
        "Максимум. открытых вкладок (%s). Закройте один или несколько, чтобы открыть другие!",
    .MSG_BUGERROR_WITHOUT_PARENT_TO_SHOW =
        "zk_AddFormFrameInTab without indicating a component to receive the form",
    .MSG_BUGERROR_POST = "Не удалось сохранить запись.",
    .MSG_BUGERROR_INVALID_CONTENT = "Введите правильное содержимое поля!",
    .MSG_BUGERROR_PK_SEQUENCE = "Не удалось создать последовательный",
    .MSG_BUGERROR_OPEN_QUERY = "Не удалось открыть запрос",
    .MSG_BUGERROR_CLOSE_QUERY = "Не удалось закрыть запрос",
    .MSG_BUGERROR_DEFAULT_SQL_STATMENT =
        "Оператор sql для <strong>%s </strong> не был определен при создании унаследованной формы.",
    .MSG_BUGERROR_CONTENT_MUST_BE_NUMERIC = "Содержимое поиска должно быть числовым",
    .MSG_BUGERROR_INVALID_SEARCH_OPERATOR = "ОПЕРАТОР не разрешен для этого типа поля.",
    .MSG_BUGERROR_INCOMPATIBLE_SGBD = R"(Функция возврата "%s" несовместима с вашей СУБД!)",
    .MSG_BUGERROR_FOREIGN_KEY_DELETE = "Удаление внешнего ключа.",

    .MSG_DATE_INTERVALS_TODAY = "Сегодня",
    .MSG_DATE_INTERVALS_YESTERDAY = "Вчера",
    .MSG_DATE_INTERVALS_BEFORE_YESTERDAY = "До вчерашнего дня",
    .MSG_DATE_INTERVALS_TOMORROW = "Завтра",
    .MSG_DATE_INTERVALS_AFTER_TOMORROW = "Послезавтра",
    .MSG_DATE_INTERVALS_THIS_WEEK = "На этой неделе",
    .MSG_DATE_INTERVALS_LAST_WEEK = "Прошлая неделя",
    .MSG_DATE_INTERVALS_NEXT_WEEK = "Следующая неделя",
    .MSG_DATE_INTERVALS_THIS_FORTNIGHT = "Эти две недели",
    .MSG_DATE_INTERVALS_LAST_FORTNIGHT = "Прошлые две недели",
    .MSG_DATE_INTERVALS_NEXT_FORTNIGHT = "Следующие две недели",
    .MSG_DATE_INTERVALS_THIS_MONTH = "В этом месяце",
    .MSG_DATE_INTERVALS_LAST_MONTH = "Прошлый месяц",
    .MSG_DATE_INTERVALS_NEXT_MONTH = "В следующем месяце",
    .MSG_DATE_INTERVALS_THIS_BIMESTER = "В этом биместере",
    .MSG_DATE_INTERVALS_THIS_QUARTER = "Этот квартал",
    .MSG_DATE_INTERVALS_THIS_SEMESTER = "В этом семестре",
    .MSG_DATE_INTERVALS_THIS_YEAR = "В этом году",
    .MSG_DATE_INTERVALS_LAST_YEAR = "Прошлый год",
    .MSG_DATE_INTERVALS_ALL = "Обработать все",
    .MSG_DATE_INTERVALS_ALL_UNTIL_TODAY = "Обрабатывать все: до сегодняшнего дня",

    .MNU_BASICS = "ОСНОВЫ",
    .MNU_MOVEMENT = "ДВИЖЕНИЕ",
    .MNU_REPORT = "ОТЧЕТЫ",
    .MNU_TOOLS = "ИНСТРУМЕНТЫ",
    .MNU_TOOLS_USERS = "Пользователи",
    .MNU_TOOLS_SETTINGS = "НАСТРОЙКИ",
    .MNU_TOOLS_VERSIONS = "ВЕРСИИ",
    .MNU_TOOLS_UPDATE = "Журнал обновлений",
    .MNU_OTHERS = "ДРУГИЕ",
    .MNU_OTHERS_TRAINNING = "Тренинги",
    .MNU_OTHERS_SUPPORT = "ПОДДЕРЖКА",
    .MNU_OTHERS_VIDEOS = "ВИДЕО",
    .MNU_OTHERS_GENERAL_INFO = "ОБЩАЯ ИНФОРМАЦИЯ",
    .MNU_OTHERS_OPEN_TICKET = "Открыть тикет",

    .ARRAY_MONTH_NAMES = {"Январь", "Февраль", "Март", "Апрель", "Май", "Июнь", "Июль", "Август", "Сентябрь",
                          "Октябрь", "Ноябрь", "Декабрь"},
    .ARRAY_WEEKEND_NAMES = {"Воскресенье", "понедельник", "вторник", "Среда", "Четверг", "Пятница",
                            "Суббота"},
};

}  // namespace

constexpr TextSet kRussian = {
    .texts = kTexts,
    .invalid_value = "Введенный контент недействителен.",
    .cannot_delete =
        "Удаление регистрации (%s)\r\nЕсть движение с этой записью (cod.%s)\r\nв "
        "таблице:{error}\r\n\r\nИсключение не допускается.",
};

}  // namespace korvel
