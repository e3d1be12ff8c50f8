exec dbo.p @a = 1, @b = 'x' output
exec @rc = p
execute p -1, @x output
exec ('select * from ' + @t + N' where 1=1')
exec p @x = 2 with recompile
exec @proc_name
