# The games that are built: the hub's slot, and the name of the folders under games/ and assets/.
game(1 quorrel)
game(2 brimwick)
