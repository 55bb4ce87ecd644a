// Compiles every regular expression of the built core's script (tald-core.js), as the browser
// would on first use: the literals, and each `new RegExp(...)` whose pattern is made of strings,
// String.fromCharCode and constants declared so. The C++ side's JavaScript reaches the script
// through the linker, which has taken backslashes out of it before; a pattern that no longer
// compiles only fails when the page first reads a text that is not ASCII.
//
//   node core_patterns.js path/to/tald-core.js
// Prints each pattern and exits 1 on the first that does not compile or cannot be read.
"use strict";

const fs = require("fs");
const acorn = require("acorn");
const walk = require("acorn-walk");

const source = fs.readFileSync(process.argv[2], "utf8");
const program = acorn.parse(source, { ecmaVersion: "latest", sourceType: "script" });

// Constants by name: every declaration of the name must give the same value.
const declared = new Map();
walk.simple(program, {
  VariableDeclarator(node) {
    if (node.id.type === "Identifier" && node.init) {
      const inits = declared.get(node.id.name) || [];
      inits.push(node.init);
      declared.set(node.id.name, inits);
    }
  }
});

const unknown = Symbol("unknown");
function value(node, depth = 0) {
  if (depth > 20) {
    return unknown;
  }
  switch (node.type) {
    case "Literal":
      return typeof node.value === "string" ? node.value : unknown;
    case "TemplateLiteral":
      return node.expressions.length === 0 ? node.quasis[0].value.cooked : unknown;
    case "BinaryExpression": {
      if (node.operator !== "+") {
        return unknown;
      }
      const left = value(node.left, depth + 1);
      const right = value(node.right, depth + 1);
      return left === unknown || right === unknown ? unknown : left + right;
    }
    case "CallExpression": {
      const callee = node.callee;
      if (callee.type === "MemberExpression" && callee.object.name === "String" &&
        callee.property.name === "fromCharCode" &&
        node.arguments.every((a) => a.type === "Literal" && typeof a.value === "number")) {
        return String.fromCharCode(...node.arguments.map((a) => a.value));
      }
      return unknown;
    }
    case "Identifier": {
      const values = (declared.get(node.name) || []).map((init) => value(init, depth + 1));
      return values.length > 0 && values.every((v) => v === values[0]) ? values[0] : unknown;
    }
    default:
      return unknown;
  }
}

let failed = false;
let count = 0;
function check(pattern, flags, where) {
  count++;
  try {
    new RegExp(pattern, flags);
    console.log("compiles: /" + pattern + "/" + flags);
  } catch (e) {
    console.log("does not compile at " + where + ": /" + pattern + "/" + flags + ": " + e.message);
    failed = true;
  }
}

walk.simple(program, {
  Literal(node) {
    if (node.regex) {
      check(node.regex.pattern, node.regex.flags, node.start);
    }
  },
  NewExpression(node) {
    if (node.callee.type !== "Identifier" || node.callee.name !== "RegExp") {
      return;
    }
    const [patternNode, flagsNode] = node.arguments;
    const pattern = patternNode ? value(patternNode) : "";
    const flags = flagsNode ? value(flagsNode) : "";
    if (pattern === unknown || flags === unknown) {
      console.log("cannot read the pattern at " + node.start + ": " +
        source.slice(node.start, node.end));
      failed = true;
      return;
    }
    check(pattern, flags, node.start);
  }
});
console.log(count + " patterns");
process.exit(failed ? 1 : 0);
