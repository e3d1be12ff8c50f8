create procedure p @a int -- first
, @bb int /* b */, @c int
as
if @a = 1 -- cond
begin
  select x -- col
  , y from t where x = 1 -- w
  and y /* y */= 2
  print 1 /* p */
end
else
  exec q 1 /* one */, 2 -- two
