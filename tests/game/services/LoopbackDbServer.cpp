// The platform tests' loopback database server, built into these tests as well.
#include "platform/LoopbackDbServer.cpp"
