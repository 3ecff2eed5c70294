// The body of a function of (text): writes the text into the document. A
// document that has finished loading is opened anew by it, as writing into a
// finished document does; an open document is still "loading" and takes the
// text where the last one ended.
if (document.readyState !== 'loading')
    document.open();
document.write(text);
