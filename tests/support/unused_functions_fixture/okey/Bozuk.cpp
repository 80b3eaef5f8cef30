// A file that does not parse: its references would go uncounted, so the check fails on it.
int Bozuk() { return tanimsiz; }
