// Stand-in until the tool is written.
int main() { return 0; }
