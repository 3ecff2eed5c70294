// The body of a call on elements (keys): the ticked state of each key's
// element, up to the first key that names no element.
var states = [];
for (var k = 0; k < keys.length; k++) {
    var e = find(keys[k]);
    if (!e)
        break;
    states.push(e.checked === true);
}
return states;
