// Linked with the whole of one module, to show that it needs nothing above it.
int main() { return 0; }
