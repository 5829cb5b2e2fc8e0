import { startPostgres } from './databases.js';
import { describePayments } from './payments.js';

describePayments('PostgreSQL', startPostgres);
