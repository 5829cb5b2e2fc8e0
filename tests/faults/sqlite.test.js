import { startSqlite } from './databases.js';
import { describePayments } from './payments.js';

describePayments('SQLite', startSqlite);
