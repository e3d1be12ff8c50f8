while @i < 3 begin if @i = 1 begin print 1 end end
