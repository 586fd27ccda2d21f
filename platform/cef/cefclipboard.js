// Runs at document creation in the main frame of a view allowed the
// clipboard, before the page's own scripts. The engine's clipboard switches
// stay off, since they would reach every frame of the page; the page's paste
// and copy go to the view instead, through a prompt it answers for its own
// pages only. Frames of other sites never get this script and keep the
// engine's refusal.
(function (readPrompt, writePrompt) {
    'use strict';
    if (typeof Document === 'undefined' || !Document.prototype.execCommand)
        return;
    // Taken now: later scripts may replace them on the window.
    var ask = window.prompt.bind(window);
    var execCommand = Document.prototype.execCommand;

    // The clipboard's text, or null when the view refuses.
    function read() {
        var text = ask(readPrompt, '');
        return typeof text === 'string' ? text : null;
    }
    function write(text) {
        return ask(writePrompt, String(text)) !== null;
    }
    function refusal(message) {
        return new DOMException(message, 'NotAllowedError');
    }
    function selectedText() {
        var selection = window.getSelection();
        var text = selection ? selection.toString() : '';
        var field = document.activeElement;
        if (text || !(field instanceof HTMLTextAreaElement || field instanceof HTMLInputElement))
            return text;
        try {
            return field.value.substring(field.selectionStart, field.selectionEnd);
        } catch (e) {
            return '';   // input types without a text selection
        }
    }
    // The clipboard event the engine would fire; true when the page leaves
    // the default action to happen.
    function fire(type, transfer) {
        var target = document.activeElement || document.body || document.documentElement;
        return target.dispatchEvent(new ClipboardEvent(type, {
            clipboardData: transfer, bubbles: true, cancelable: true, composed: true
        }));
    }
    function paste(doc) {
        var text = read();
        if (text === null)
            return false;
        var transfer = new DataTransfer();
        transfer.setData('text/plain', text);
        if (fire('paste', transfer))
            execCommand.call(doc, 'insertText', false, text);
        return true;
    }
    function copy(doc, cut) {
        var transfer = new DataTransfer();
        var byDefault = fire(cut ? 'cut' : 'copy', transfer);
        if (!write(byDefault ? selectedText() : transfer.getData('text/plain')))
            return false;
        if (cut && byDefault)
            execCommand.call(doc, 'delete', false);
        return true;
    }

    Document.prototype.execCommand = function (command) {
        var name = String(command).toLowerCase();
        if (name === 'paste')
            return paste(this);
        // A copy on the user's gesture the engine does itself.
        if (name === 'copy' || name === 'cut')
            return execCommand.apply(this, arguments) || copy(this, name === 'cut');
        return execCommand.apply(this, arguments);
    };

    var clipboard = navigator.clipboard;
    if (!clipboard)
        return;
    Object.defineProperty(clipboard, 'readText', {
        configurable: true,
        writable: true,
        value: function () {
            var text = read();
            return text === null ? Promise.reject(refusal('Read permission denied.')) : Promise.resolve(text);
        }
    });
    Object.defineProperty(clipboard, 'writeText', {
        configurable: true,
        writable: true,
        value: function (text) {
            if (arguments.length < 1)
                return Promise.reject(new TypeError('writeText needs the text to write.'));
            return write(text) ? Promise.resolve() : Promise.reject(refusal('Write permission denied.'));
        }
    });
})(__READ_PROMPT__, __WRITE_PROMPT__);
