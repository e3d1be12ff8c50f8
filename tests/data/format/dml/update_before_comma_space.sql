update t set a = 1, b = 2
