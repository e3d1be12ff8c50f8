select `a
