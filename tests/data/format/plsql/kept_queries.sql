declare
  cursor c is select a from t
    where x = 1 for update skip locked; -- c1
begin
  for r in (select a from t
      for update skip locked) loop
    null;
  end loop;
  open v for select a from t
      for update skip locked; -- c2
  select a into v from t
      for update skip locked; -- c3
end;
/
