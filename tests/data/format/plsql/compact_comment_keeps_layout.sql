declare
  a number -- k
  ;
  c -- k
  constant number := 1;
begin
  <<outer -- k
  >>
  loop
    null;
  end loop;
end;
/
