begin
  if x then
    grant select
      on t to 'a
   b';
    v := 'line1
  line2';
  end if;
end;
/
