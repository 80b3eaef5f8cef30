// Gives the resource library a source of its own; the pictures come from qt_add_resources.
