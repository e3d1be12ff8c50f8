begin
  if a > 0 then -- c
    null;
  elsif a < 0 then /*k*/ a := 2;
  elsif a = 0 then /*k*/
    a := 4;
  else /*k*/ a := 3;
  end if;
end;
/
