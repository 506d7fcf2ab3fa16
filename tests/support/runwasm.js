// Runs a test program of the browser build under Node: the program is built as a module
// (Qt links it with MODULARIZE), which Node runs only when asked. Its exit code is Node's.
// Usage: node --no-experimental-fetch runwasm.js <test.js> [test arguments...]
'use strict';
const path = require('path');
const create = require(path.resolve(process.argv[2]));
process.on('unhandledRejection', (error) => {
  if (error && error.name === 'ExitStatus')
    process.exit(error.status);
  console.error(error);
  process.exit(1);
});
create({arguments: process.argv.slice(3), quit: (status) => process.exit(status)})
    .catch((error) => {
      console.error(error);
      process.exit(1);
    });
