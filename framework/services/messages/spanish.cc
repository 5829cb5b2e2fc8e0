#include "framework/services/messages/text_set.h"

namespace korvel {
namespace {

constexpr ConstantTexts kTexts = {
    .VALUE_YES = "S",
    .VALUE_NO = "N",

    .MSG_INFO = "Advertencia",
    .MSG_WARNING = "Atención",
    .MSG_DANGER = "Precaución",
    .MSG_SUCCESS = "Éxito",
    .MSG_ERROR = "Error",
    .MSG_YES = "Sí",
    .MSG_NO = "No",
    .MSG_RESTART = "Restart",
    .MSG_OPEN_TICKET = "Soporte",
    .MSG_CANCEL = "Cancelar",
    .MSG_CONTINUE = "Continuar",
    .MSG_OK = "Ok",
    .MSG_CONFIRM = "Confirmación",
    .MSG_CONTACT_SUPPORT = "Por favor contactar Dastrel Sistemas",

    .MSG_LOADING_DATA = "Loading Data...",
    .MSG_INVALID = "Inválido(a)",
    .MSG_DATETYPE = "Fecha",
    .MSG_WELCOME = "Bien Venido ",
    .MSG_DELETE = "Exclusión",
    .MSG_USER = "Usuario",
    .MSG_RESOURCE_IN_DEVELOPMENT = "Recurso en desarrollo.",
    .MSG_UPLOAD_FAIL = "Error al cargar el archivo",

    .LAB_STATE_I = " [insert]",
    .LAB_STATE_E = " [edit]",
    .LAB_STATE_B = " [search]",

    .MSG_CONFIRM_DELETE = "¿Confirmar eliminación de registro?",
    .MSG_CONFIRM_DELETE_ALL = "¿Confirma la eliminación de todos los registros?",
    .MSG_CONTINUE_REGISTERING = "¿Quiere hacer un nuevo registro?",
    .MSG_SUCCESS_POST = "¡Registro guardado con éxito!",
    .MSG_SUCCESS_DELETE = "¡Registro eliminado correctamente! ",
    .MSG_RECORDS = "reg(s)",
    .MSG_RECORD_NOT_FOUND = "¡Registro no encontrado!",
    .MSG_SELECT_VALID_RECORD = "Seleccione un registro válido.",
    .MSG_TABLE_DO_NOT_EXIST = R"(¡La tabla "%s" no existe o no tiene una clave primaria (entero)!)",
    .MSG_SEARCH_CONDICIONAL_AND = "Condición de búsqueda: Y",
    .MSG_SEARCH_CONDICIONAL_OR = "Condición de búsqueda: O",
    .MSG_FIELD_NAME_CODE = "Código",
    .MSG_FIELD_NAME_DESCRIPTION = "Descripción",

    .ARRAY_BASICS_FLD_ID_NAME = "CODIGO",
    .ARRAY_BASICS_FLD_DESCRIPTION_NAME = "DESCRICAO",
    .ARRAY_BASICS_FLD_ID_ALIAS = "CÓDIGO",
    .ARRAY_BASICS_FLD_DESCRIPTION_ALIAS = "DESCRIÇÃO",
    .ARRAY_BASICS_FLD_ID_LABEL = "CÓDIGO",
    .ARRAY_BASICS_FLD_DESCRIPTION_LABEL = "DESCRIÇÃO",

    .MSG_USER_DO_NOT_HAVE_ACCESS = "No tienes acceso",
    .MSG_USER_SUPERIOR_PERMISSION = "Permiso superior",
    .MSG_USER_RELEASE_PASSWORD = "Contraseña para liberación",
    .MSG_NEW_USER_REGISTERED = "¡Nuevo usuario registrado!",
    .MSG_COMPANY_SELECT = "¡Seleccione una empresa!",
    .MSG_COMPANY_USER_OTHER = "El usuario no tiene acceso a la empresa seleccionada!",
    .MSG_ACCESS_TO = "la ",
    .MSG_ACCESS_INSERT_TO = "el REGISTRO de",
    .MSG_ACCESS_EDIT_TO = "el CAMBIO de",
    .MSG_ACCESS_DELETE_TO = "la EXCLUSIÓN de",
    .MSG_ACCESS_SEARCH_TO = "la BÚSQUEDA de",
    .MSG_ACCESS_MOVE_TO = "para MOVERSE ",

    .MSG_INVALID_LOGIN = "Usuario / contraseña no válidos",
    .MSG_INVALID_USER = "Usuario no válido / No registrado",
    .MSG_INVALID_EMAIL = "Correo electrónico no válido / No registrado",
    .MSG_INVALID_PASSWORD = "Contraseña no válida",
    .MSG_PASSWORD_RESET = "RESTABLECER LA CONTRASEÑA",
    .MSG_PASSWORD_TEMP = "Su contraseña temporal:",
    .MSG_PASSWORD_TEMP_SENT =
        "Su contraseña provisional ha sido enviada al correo electrónico proporcionado.",
    .MSG_REGISTER_NEW = "NUEVO REGISTRO",
    .MSG_CONFIRMATION_CODE = {},
    .MSG_EMAIL_DO_NOT_REPLY = "No responda a ese correo electrónico.",

    .MSG_VALIDATE_INVALID_EXISTS = "El registro ya existe.",
    .MSG_VALIDATE_BLANK_FIELD = "El campo %s no puede estar vacío",
    .MSG_VALIDATE_OR_BLANK_CONTENT = "o en blanco",
    .MSG_VALIDATE_PASSWORD =
        "La contraseña debe tener al menos 8 caracteres y contener minúsculas, mayúsculas, números y "
        "caracteres especiales",
    .MSG_VALIDATE_LENGTH_MIN = "Ingrese al menos %s caracteres (solo ingresó %s)",
    .MSG_VALIDATE_LENGTH_MAX = "Introduzca un máximo de %s caracteres (ha introducido %s)",

    .MSG_BUGERROR_REGISTER_REQUEST = "¡La solicitud de registro falló!",
    .MSG_BUGERROR_REGISTER_IN_USE = "Edición de registro. Guarde o cancele la operación. ",
    .MSG_BUGERROR_COM_SERVER_FAIL = "Error al comunicarse con el servidor de base de datos",
    .MSG_BUGERROR_MENU_DO_NOT_EXIST =
        "<strong>Obs:</strong><br><hr>Quizás la opción aún no esté implementada.<br><br>",
    .MSG_BUGERROR_MAX_TAB_OPENED = "Máx. de pestañas abiertas (%s). ¡Cierra uno o más para abrir otro(s)!",
    .MSG_BUGERROR_WITHOUT_PARENT_TO_SHOW =
        "zk_AddFormFrameInTab sin indicar componente para recibir el formulario",
    .MSG_BUGERROR_POST = "No se pudo guardar el registro.",
    .MSG_BUGERROR_INVALID_CONTENT = "¡Ingrese el contenido correcto del campo!",
    .MSG_BUGERROR_PK_SEQUENCE = "No se pudo generar secuencial",
    .MSG_BUGERROR_OPEN_QUERY = "No se pudo abrir la consulta",
    .MSG_BUGERROR_CLOSE_QUERY = "No se pudo cerrar la consulta",
    .MSG_BUGERROR_DEFAULT_SQL_STATMENT =
        "La instrucción sql para <strong> %s </strong> no se ha definido en la creación del formulario "
        "heredado.",
    .MSG_BUGERROR_CONTENT_MUST_BE_NUMERIC = "El contenido de la búsqueda debe ser numérico(a).",
    .MSG_BUGERROR_INVALID_SEARCH_OPERATOR = "OPERADOR não permitido para esse tipo de campo.",
    .MSG_BUGERROR_INCOMPATIBLE_SGBD = R"(¡La función de retorno "%s" es incompatible con su DBMS!)",
    .MSG_BUGERROR_FOREIGN_KEY_DELETE = "Eliminación de clave externa",

    .MSG_DATE_INTERVALS_TODAY = "Hoy",
    .MSG_DATE_INTERVALS_YESTERDAY = "Ayer",
    .MSG_DATE_INTERVALS_BEFORE_YESTERDAY = "Antes de ayer",
    .MSG_DATE_INTERVALS_TOMORROW = "Mañana",
    .MSG_DATE_INTERVALS_AFTER_TOMORROW = "Después de mañana",
    .MSG_DATE_INTERVALS_THIS_WEEK = "Esta semana",
    .MSG_DATE_INTERVALS_LAST_WEEK = "La semana pasada",
    .MSG_DATE_INTERVALS_NEXT_WEEK = "La próxima semana",
    .MSG_DATE_INTERVALS_THIS_FORTNIGHT = "Esta Quincena",
    .MSG_DATE_INTERVALS_LAST_FORTNIGHT = "Quincena pasada",
    .MSG_DATE_INTERVALS_NEXT_FORTNIGHT = "Próxima quincena",
    .MSG_DATE_INTERVALS_THIS_MONTH = "Este mes",
    .MSG_DATE_INTERVALS_LAST_MONTH = "Mes pasado",
    .MSG_DATE_INTERVALS_NEXT_MONTH = "Mes siguiente",
    .MSG_DATE_INTERVALS_THIS_BIMESTER = "En este Bimestre",
    .MSG_DATE_INTERVALS_THIS_QUARTER = "Este trimestre",
    .MSG_DATE_INTERVALS_THIS_SEMESTER = "En este semestre",
    .MSG_DATE_INTERVALS_THIS_YEAR = "Este año",
    .MSG_DATE_INTERVALS_LAST_YEAR = "Año pasado",
    .MSG_DATE_INTERVALS_ALL = "Procesar todo",
    .MSG_DATE_INTERVALS_ALL_UNTIL_TODAY = "Procesar todo: hasta hoy",

    .MNU_BASICS = "BASICOS",
    .MNU_MOVEMENT = "MOVIMIENTO",
    .MNU_REPORT = "REPORTES",
    .MNU_TOOLS = "HERRAMIENTAS",
    .MNU_TOOLS_USERS = "Usuarios",
    .MNU_TOOLS_SETTINGS = "Configuración",
    .MNU_TOOLS_VERSIONS = "Versiones",
    .MNU_TOOLS_UPDATE = "Actualizar registro",
    .MNU_OTHERS = "OTROS",
    .MNU_OTHERS_TRAINNING = "Entrenamientos",
    .MNU_OTHERS_SUPPORT = "Soporte",
    .MNU_OTHERS_VIDEOS = "Videos",
    .MNU_OTHERS_GENERAL_INFO = "Informaciones Generales",
    .MNU_OTHERS_OPEN_TICKET = "Llamada Abierta",

    .ARRAY_MONTH_NAMES = {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto",
                          "Septiembre", "Octubre", "Noviembre", "Diciembre"},
    .ARRAY_WEEKEND_NAMES = {"Domingo", "Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado"},
};

}  // namespace

constexpr TextSet kSpanish = {
    .texts = kTexts,
    .invalid_value = "El contenido ingresado no es válido.",
    .cannot_delete =
        "Eliminación de registro( %s )\r\nHay movimiento con este disco( cód.%s ) \r\nla tabla: "
        "{error}\r\n\r\nNo se permite la exclusión.",
};

}  // namespace korvel
