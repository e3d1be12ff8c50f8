update t set a = 1 where a = 2 and b = 3 or c = 4
