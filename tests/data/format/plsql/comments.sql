-- header comment
declare -- after declare
  a number; -- after a
  /* before b */ b varchar2(10);
begin -- after begin
  a := 1; -- after assign
  select x into a from t; -- after select
  commit; -- after commit
  if a > 0 then -- after then
    null; /* after null */
  end if; -- after end if
  /* before end */
end; -- after end
/
-- trailer
