// On-screen controls for touch screens: a d-pad that follows the thumb as it
// slides between directions, and the controller's a, b, x, y, start, back
// and guide buttons, and fast-forward (the right trigger). They drive the same button numbers as a gamepad
// (Module.touchButtons, read with the gamepads each game frame), so every
// window and battle plays by touch as it does with a controller. Shown while
// the screen is touched and no key or controller is in use; page.js places
// them around the picture.
(function () {
  'use strict';
  var Module = window.Module = window.Module || {};
  // Button name -> the standard gamepad's button number.
  var BUTTONS = [
    { name: 'a', bit: 0 }, { name: 'b', bit: 1 }, { name: 'x', bit: 2 }, { name: 'y', bit: 3 },
    { name: 'back', bit: 8 }, { name: 'start', bit: 9 }, { name: 'guide', bit: 16 },
    { name: 'ff', bit: 7 },  // the right trigger: fast-forward while held
    { name: 'lb', bit: 4 },  // the left shoulder: sorts the items
  ];
  var DIRECTIONS = { up: 12, down: 13, left: 14, right: 15 };

  var root = document.createElement('div');
  root.id = 'touch';
  root.hidden = true;
  var dpad = document.createElement('div');
  dpad.className = 'dpad';
  var arrows = {};
  Object.keys(DIRECTIONS).forEach(function (name) {
    var arrow = document.createElement('div');
    arrow.className = 'arrow ' + name;
    arrow.setAttribute('data-button', name);
    arrows[name] = arrow;
    dpad.appendChild(arrow);
  });
  root.appendChild(dpad);
  var buttons = {};
  BUTTONS.forEach(function (b) {
    var el = document.createElement('div');
    el.className = 'button ' + b.name;
    el.setAttribute('data-button', b.name);
    el.textContent = b.name === 'guide' ? '\u2699' : b.name === 'ff' ? '\u25b6\u25b6' : b.name.toUpperCase();
    if (b.name === 'lb') el.setAttribute('data-label', 'sortItems');
    if (b.name === 'guide') el.setAttribute('data-label', 'settings');
    buttons[b.name] = el;
    root.appendChild(el);
  });

  // Each finger on a control: pointerId -> 'dpad' or a button's name.
  var fingers = {};
  var dpadDirection = {};  // pointerId -> direction name or ''

  function update() {
    var mask = 0, lit = {};
    Object.keys(fingers).forEach(function (id) {
      var held = fingers[id] === 'dpad' ? dpadDirection[id] : fingers[id];
      if (!held) return;
      lit[held] = true;
      mask |= 1 << (held in DIRECTIONS ? DIRECTIONS[held] : BUTTONS.filter(function (b) { return b.name === held; })[0].bit);
    });
    Module['touchButtons'] = mask;
    Object.keys(arrows).forEach(function (n) { arrows[n].classList.toggle('on', !!lit[n]); });
    Object.keys(buttons).forEach(function (n) { buttons[n].classList.toggle('on', !!lit[n]); });
  }

  // The direction of a point on the d-pad: the stronger axis wins, nothing
  // near the centre.
  function directionAt(x, y) {
    var r = dpad.getBoundingClientRect();
    var dx = x - (r.left + r.width / 2), dy = y - (r.top + r.height / 2);
    if (Math.max(Math.abs(dx), Math.abs(dy)) < r.width * 0.12) return '';
    if (Math.abs(dx) > Math.abs(dy)) return dx < 0 ? 'left' : 'right';
    return dy < 0 ? 'up' : 'down';
  }

  function press(e, what) {
    e.preventDefault();
    try { e.currentTarget.setPointerCapture(e.pointerId); } catch (err) {}
    fingers[e.pointerId] = what;
    if (what === 'dpad') dpadDirection[e.pointerId] = directionAt(e.clientX, e.clientY);
    update();
  }
  function release(e) {
    if (!(e.pointerId in fingers)) return;
    delete fingers[e.pointerId];
    delete dpadDirection[e.pointerId];
    update();
  }
  dpad.addEventListener('pointerdown', function (e) { press(e, 'dpad'); });
  dpad.addEventListener('pointermove', function (e) {
    if (fingers[e.pointerId] !== 'dpad') return;
    var d = directionAt(e.clientX, e.clientY);
    if (d !== dpadDirection[e.pointerId]) {
      dpadDirection[e.pointerId] = d;
      update();
    }
  });
  Object.keys(buttons).forEach(function (name) {
    buttons[name].addEventListener('pointerdown', function (e) { press(e, name); });
  });
  [dpad].concat(Object.keys(buttons).map(function (n) { return buttons[n]; })).forEach(function (el) {
    el.addEventListener('pointerup', release);
    el.addEventListener('pointercancel', release);
    el.addEventListener('lostpointercapture', release);
  });
  root.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  // Shown while touch is the way of play: a touch screen and no key or
  // controller since the last touch.
  var hasTouch = navigator.maxTouchPoints > 0 || 'ontouchstart' in window;
  function show(on) {
    if (root.hidden === !on) return;
    root.hidden = !on;
    if (!on) {
      fingers = {};
      dpadDirection = {};
      update();
    }
    document.body.classList.toggle('touch-controls', on);
    // The game's hints name these buttons from now on.
    if (on) Module['touchPadShown'] = true;
    if (window.porporLayout) window.porporLayout();
  }
  window.addEventListener('keydown', function (e) {
    if (!e.ctrlKey && !e.altKey && !e.metaKey) show(false);
  });
  window.addEventListener('pointerdown', function (e) { if (e.pointerType === 'touch') show(true); });
  var padInput = Module['onPadInput'];
  Module['onPadInput'] = function () {
    show(false);
    if (padInput) padInput();
  };

  window.porporTouch = { root: root, dpad: dpad, buttons: buttons, visible: function () { return !root.hidden; } };
  function start() {
    document.body.appendChild(root);
    show(hasTouch);
  }
  if (document.body) start();
  else document.addEventListener('DOMContentLoaded', start);
})();
