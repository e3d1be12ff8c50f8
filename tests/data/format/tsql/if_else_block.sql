if @n > 0 begin print 'start' print 'done' end else set @n = 1
