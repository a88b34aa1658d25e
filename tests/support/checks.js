// Included before each test script, which ends with done().
var failures = 0;

function check(what, actual, expected) {
  if (actual === expected) return;
  WScript.Echo("FAILED " + what + ": " + actual + " instead of " + expected);
  ++failures;
}

function done() {
  if (failures > 0) WScript.Quit(1);
  WScript.Echo("all checks passed");
}
