-- The four tables that Korvel uses, in words that both SQLite and PostgreSQL take.

CREATE TABLE ZCodes (
  CGroup VARCHAR(2) NOT NULL,
  CCode  VARCHAR(2) NOT NULL,
  CChar1 VARCHAR(200),
  CChar2 VARCHAR(200),
  CChar3 VARCHAR(200),
  CChar4 VARCHAR(200),
  PRIMARY KEY (CGroup, CCode)
);

CREATE TABLE RozeCustList (
  MainID INTEGER PRIMARY KEY,
  ATitle VARCHAR(200)
);

CREATE TABLE PaymentResult (
  IIDPay     INTEGER PRIMARY KEY,
  ICustID    INTEGER NOT NULL,
  IOHid      INTEGER,
  NPayment   FLOAT,
  ARefrence  VARCHAR(20),
  BPayed     BOOLEAN,
  APayDate   VARCHAR(25),
  IScore     INTEGER,
  AStartDate VARCHAR(10),
  AEndDate   VARCHAR(10),
  ASystems   VARCHAR(100)
);

CREATE TABLE RozeErrorBank (
  IID       INTEGER PRIMARY KEY,
  Bank      VARCHAR(20) NOT NULL,
  ErrorCode VARCHAR(10),
  ErrorDesc VARCHAR(500)
);
