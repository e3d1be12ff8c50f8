create procedure p @a int, @bb int as if @a = 1 begin print 1 end
