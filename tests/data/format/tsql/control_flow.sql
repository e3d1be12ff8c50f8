while @i < 10 begin set @i = @i + 1 if @i = 5 break else continue end
if update(a) and update(b)
begin begin print 1 end end
if @a = 1 and @b = 2 or @c = 3 print 'x'
