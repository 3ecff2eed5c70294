// The body of a call on elements (keys, extra): colours each key's element
// in the colour `extra`. Returns the number coloured: the place of the first
// key that names no element, else the number of keys.
for (var k = 0; k < keys.length; k++) {
    var e = find(keys[k]);
    if (!e)
        return k;
    e.style.color = extra;
}
return keys.length;
