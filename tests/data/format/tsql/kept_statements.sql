fetch next from c into @a, @b
drop table dbo.old_rows
open global c
commit tran t1
